#pragma once
// Picture textures for one SDL renderer, rasterised from SVG at the drawn size (in raster
// steps) and kept in a bounded cache keyed by (picture, step). A picture that cannot be
// rasterised is reported once and then skipped, and the caller draws a placeholder.
#include <SDL.h>

#include <cstdint>
#include <unordered_set>

#include "platform/gfx/lru_cache.h"
#include "platform/gfx/picture_registry.h"
#include "platform/gfx/sdl_handles.h"

namespace sk {

struct PictureCacheLimits {
    std::size_t max_textures = 512;
    std::size_t max_bytes = std::size_t{256} << 20;
};

class PictureTextures {
public:
    PictureTextures(SDL_Renderer* renderer, const PictureRegistry& pictures, PictureCacheLimits limits = {});

    // A texture to draw picture `id` at (pixel_w, pixel_h) output pixels, or nullptr.
    SDL_Texture* get(PictureId id, float pixel_w, float pixel_h);

    std::size_t cached_textures() const { return cache_.size(); }
    std::size_t cached_bytes() const { return cache_.cost(); }
    void clear() {
        cache_.clear();
        failed_.clear();
    }

private:
    TexturePtr rasterise(PictureId id, int width);

    SDL_Renderer* renderer_;
    const PictureRegistry& pictures_;
    LruCache<std::uint64_t, TexturePtr> cache_;
    std::unordered_set<PictureId> failed_;  // reported once, not retried every frame
};

}  // namespace sk
