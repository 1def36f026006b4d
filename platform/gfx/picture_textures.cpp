/*
 * Serves textures for pictures, rasterising on a cache miss. A request is turned into a raster
 * step, the step and the picture id form the cache key, and a miss loads the SVG at that step's
 * width and uploads it. Any failure on the way puts the id in a set that blocks it at every size
 * until clear() is called.
 */
#include "platform/gfx/picture_textures.h"

#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include "platform/gfx/raster_size.h"

namespace sk {

PictureTextures::PictureTextures(SDL_Renderer* renderer, const PictureRegistry& pictures, PictureCacheLimits limits)
    : renderer_(renderer), pictures_(pictures), cache_(limits.max_textures, limits.max_bytes) {}

// The cache owns the returned texture, and a later call that inserts another one may evict and
// destroy it.
SDL_Texture* PictureTextures::get(PictureId id, float pixel_w, float pixel_h) {
    const PictureInfo info = pictures_.info(id);
    if (!info.found || failed_.count(id) != 0) return nullptr;
    const RasterSize size = raster_size(info.width, info.height, pixel_w, pixel_h);
    if (size.width == 0) return nullptr;
    // Id in the high half, step in the low half. The step can be negative, and the 32-bit cast
    // keeps its sign bits out of the id: id 3 with step -2 gives 3 and 0xFFFFFFFE.
    const std::uint64_t key =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) << 32) | static_cast<std::uint32_t>(size.bucket);
    if (TexturePtr* hit = cache_.find(key)) return hit->get();

    TexturePtr texture = rasterise(id, size.width);
    if (!texture) {
        failed_.insert(id);
        return nullptr;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(texture.get(), nullptr, nullptr, &w, &h);
    // Cost at four bytes per pixel: 512 x 256 counts as 524288 bytes.
    const auto bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    return cache_.insert(key, std::move(texture), bytes).get();
}

TexturePtr PictureTextures::rasterise(PictureId id, int width) {
    const std::string& path = pictures_.path(id);
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) {
        spdlog::error("picture '{}' could not be opened: {}", pictures_.name(id), SDL_GetError());
        return nullptr;
    }
    // Height 0 lets SDL_image derive it from the width, keeping the aspect ratio. The call leaves
    // the stream open, so it is closed here on success and failure alike.
    SurfacePtr surface(IMG_LoadSizedSVG_RW(file, width, 0));
    SDL_RWclose(file);
    if (!surface) {
        spdlog::error("picture '{}' could not be rasterised: {}", pictures_.name(id), IMG_GetError());
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) {
        spdlog::error("picture '{}' could not become a texture: {}", pictures_.name(id), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // Rasters come in steps and rarely match the drawn size exactly, so they are filtered when
    // scaled.
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace sk
