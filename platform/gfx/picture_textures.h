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

// A raster of a picture, and whether every one of its pixels is fully opaque (then it may be
// drawn without blending, which costs a software driver much less).
struct PictureTexture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    int width = 0, height = 0;            // the raster's pixels
    SDL_ScaleMode* scale_mode = nullptr;  // how it is sampled now (change it with the renderer flushed)
    const SDL_Surface* pixels = nullptr;  // ARGB8888, when pixels are kept
};

class PictureTextures {
public:
    PictureTextures(SDL_Renderer* renderer, const PictureRegistry& pictures, PictureCacheLimits limits = {});

    // A texture to draw picture `id` at (pixel_w, pixel_h) output pixels; none when it cannot be had.
    PictureTexture get(PictureId id, float pixel_w, float pixel_h);

    // Also keep each raster's pixels (ARGB8888), for drawing by hand onto a software canvas.
    void set_keep_pixels(bool on) {
        if (on != keep_pixels_) clear();
        keep_pixels_ = on;
    }

    std::size_t cached_textures() const { return cache_.size(); }
    std::size_t cached_bytes() const { return cache_.cost(); }
    void clear() {
        cache_.clear();
        failed_.clear();
    }

private:
    struct Raster {
        TexturePtr texture;
        bool opaque = false;
        int width = 0, height = 0;
        SDL_ScaleMode scale_mode = SDL_ScaleModeLinear;
        SurfacePtr pixels;
    };
    Raster rasterise(PictureId id, int width);

    SDL_Renderer* renderer_;
    const PictureRegistry& pictures_;
    LruCache<std::uint64_t, Raster> cache_;
    std::unordered_set<PictureId> failed_;  // reported once, not retried every frame
    bool keep_pixels_ = false;
};

}  // namespace sk
