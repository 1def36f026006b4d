#pragma once
// Pictures are rasterised at the size they are drawn, but in steps: the scale is rounded up
// to the next power of 1.125, so a sprite that tweens through sizes reuses a few textures
// (each at most 12.5% larger than needed) instead of rasterising every frame.
#include <cstdint>

namespace sk {

inline constexpr float kRasterStep = 1.125f;
inline constexpr int kMaxRasterSide = 4096;  // longest side of a picture texture, in pixels

inline constexpr int kLargestBucket = 1 << 20;  // the bucket of rasters capped at kMaxRasterSide

struct RasterSize {
    int bucket = 0;  // kRasterStep^bucket is the raster scale
    int width = 0, height = 0;
};

// The raster for a picture of natural size (natural_w, natural_h) drawn at
// (pixel_w, pixel_h) output pixels. Never larger than kMaxRasterSide, never below 1x1.
RasterSize raster_size(float natural_w, float natural_h, float pixel_w, float pixel_h);

}  // namespace sk
