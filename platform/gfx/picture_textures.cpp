/*
 * Turns SVG pictures into textures on demand. A request is rounded to a raster step, looked up in
 * the cache by picture and step, and rasterised only on a miss. A picture that fails at one size
 * is remembered and skipped at every size until clear, which keeps its error from being logged
 * each frame.
 */
#include "platform/gfx/picture_textures.h"

#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include "platform/gfx/raster_size.h"

namespace sk {

PictureTextures::PictureTextures(SDL_Renderer* renderer, const PictureRegistry& pictures, PictureCacheLimits limits)
    : renderer_(renderer), pictures_(pictures), cache_(limits.max_textures, limits.max_bytes) {}

namespace {

// Every pixel fully opaque? The last row and column are allowed to be covered only in part, as
// long as they are covered: the raster is rounded up to whole pixels, so a picture that fills its
// box leaves a thin edge there. Surfaces from the SVG loader have four bytes a pixel.
bool all_opaque(const SDL_Surface* s) {
    const SDL_PixelFormat* f = s->format;
    // The loop reads each pixel as one Uint32 straight from memory. Answering false here merely
    // means the picture is drawn with blending.
    if (f->BytesPerPixel != 4 || SDL_MUSTLOCK(s)) return false;
    if (f->Amask == 0) return true;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            static_cast<const Uint32*>(static_cast<const void*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch));
        const bool edge_row = y == s->h - 1;
        for (int x = 0; x < s->w; ++x) {
            const Uint32 alpha = row[x] & f->Amask;
            if (alpha == f->Amask) continue;
            // A fully transparent pixel fails anywhere, while a partly covered one passes only in
            // the last row or column.
            if (alpha == 0 || !(edge_row || x == s->w - 1)) return false;
        }
    }
    return true;
}

}  // namespace

PictureTexture PictureTextures::get(PictureId id, float pixel_w, float pixel_h) {
    const PictureInfo info = pictures_.info(id);
    if (!info.found || failed_.count(id) != 0) return {};
    const RasterSize size = raster_size(info.width, info.height, pixel_w, pixel_h);
    if (size.width == 0) return {};
    // The picture fills the high half and the step the low half. Steps below natural size are
    // negative, and the cast through 32 bits keeps their sign from spilling into the id: picture 3
    // at step -2 gives 0x00000003FFFFFFFE.
    const std::uint64_t key =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) << 32) | static_cast<std::uint32_t>(size.bucket);
    // The result points into the cache entry, so it holds only until that entry is evicted or the
    // cache cleared.
    const auto handed = [](Raster& r) {
        return PictureTexture{r.texture.get(), r.opaque, r.width, r.height, &r.scale_mode, r.pixels.get()};
    };
    if (Raster* hit = cache_.find(key)) return handed(*hit);

    Raster made = rasterise(id, size.width);
    if (!made.texture) {
        failed_.insert(id);
        return {};
    }
    SDL_QueryTexture(made.texture.get(), nullptr, nullptr, &made.width, &made.height);
    // Kept pixels double the cost: a 100 x 50 raster counts as 20000 bytes, or 40000 with its
    // ARGB8888 copy.
    const auto bytes =
        static_cast<std::size_t>(made.width) * static_cast<std::size_t>(made.height) * (made.pixels ? 8 : 4);
    return handed(cache_.insert(key, std::move(made), bytes));
}

PictureTextures::Raster PictureTextures::rasterise(PictureId id, int width) {
    const std::string& path = pictures_.path(id);
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) {
        spdlog::error("picture '{}' could not be opened: {}", pictures_.name(id), SDL_GetError());
        return {};
    }
    // Height 0 lets SDL_image derive it from the picture's aspect, which is why get asks the
    // texture for its real size.
    SurfacePtr surface(IMG_LoadSizedSVG_RW(file, width, 0));
    SDL_RWclose(file);
    if (!surface) {
        spdlog::error("picture '{}' could not be rasterised: {}", pictures_.name(id), IMG_GetError());
        return {};
    }
    Raster out;
    out.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    out.opaque = all_opaque(surface.get());
    if (!out.texture) {
        spdlog::error("picture '{}' could not become a texture: {}", pictures_.name(id), SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(out.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(out.texture.get(), SDL_ScaleModeLinear);
    if (keep_pixels_) out.pixels.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    return out;
}

}  // namespace sk
