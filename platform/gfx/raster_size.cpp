#include "platform/gfx/raster_size.h"

#include <algorithm>
#include <cmath>

namespace sk {

RasterSize raster_size(float natural_w, float natural_h, float pixel_w, float pixel_h) {
    RasterSize out;
    const auto usable = [](float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; };
    natural_w = usable(natural_w);
    natural_h = usable(natural_h);
    if (natural_w == 0 || natural_h == 0) return out;
    const float longest = std::max(natural_w, natural_h);
    const float wanted = std::max({usable(pixel_w) / natural_w, usable(pixel_h) / natural_h, 1.0f / longest});
    const float most = static_cast<float>(kMaxRasterSide) / longest;
    float scale = most;
    if (wanted < most) {
        // A hair of slack so that a scale that is exactly a step does not round up to the next.
        out.bucket = static_cast<int>(std::ceil(std::log(wanted) / std::log(kRasterStep) - 1e-3f));
        scale = std::min(std::pow(kRasterStep, static_cast<float>(out.bucket)), most);
    } else {
        out.bucket = kLargestBucket;  // as large as a texture may be
    }
    const auto side = [](float v) {
        const float capped = std::min(v, static_cast<float>(kMaxRasterSide));  // before the cast, so it stays defined
        return std::max(1, static_cast<int>(std::ceil(capped - 1e-3f)));
    };
    out.width = side(natural_w * scale);
    out.height = side(natural_h * scale);
    return out;
}

}  // namespace sk
