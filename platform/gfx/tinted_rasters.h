#pragma once
// Offscreen only: a tinted picture drawn the same way frame after frame (a padlocked grill at half
// strength) is drawn from a copy of its raster with the tint already applied, because the
// software renderer's tinting blitter is several times slower than its plain one. A tint seen for
// the first time, or one that changes every frame as in a fade, is drawn tinted as before.
// Room for a fixed number of copies, so a steady frame allocates nothing.
#include <SDL.h>

#include <array>
#include <cstdint>

#include "platform/gfx/draw_list.h"
#include "platform/gfx/sdl_handles.h"

namespace sk {

class TintedRasters {
public:
    static constexpr std::size_t kRoom = 64;
    static constexpr std::uint64_t kForgetAfterFrames = 120;

    explicit TintedRasters(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The raster `pixels` (ARGB8888) of picture `id` with `tint` applied, once the same picture,
    // size and tint has been asked for in this frame or the one before; otherwise nullptr.
    SDL_Texture* get(PictureId id, const SDL_Surface* pixels, SDL_Color tint);
    // Frees the copies not drawn lately.
    void end_frame();
    void clear();
    std::size_t baked() const;

private:
    struct Entry {
        PictureId id = -1;
        int width = 0, height = 0;
        std::uint32_t tint = 0;
        std::uint64_t last = 0;  // the frame it was last asked for; 0: free
        TexturePtr texture;
    };
    TexturePtr bake(const SDL_Surface* pixels, SDL_Color tint) const;

    SDL_Renderer* renderer_;
    std::array<Entry, kRoom> entries_{};
    std::uint64_t frame_ = 2;
};

}  // namespace sk
