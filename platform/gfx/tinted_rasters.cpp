/*
 * Keeps copies of pictures with a tint multiplied in, so that a tint repeated from frame to frame
 * can be drawn as a plain texture. get() looks for an entry with the same picture, size and tint;
 * a first request only records it and returns nullptr, and a repeat in the same or the next frame
 * makes bake() build the texture. frame_ is the shared clock, so end_frame() has to run once per
 * frame for "the next frame" to mean anything.
 */
#include "platform/gfx/tinted_rasters.h"

namespace sk {

namespace {

constexpr std::uint32_t div255(std::uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

std::uint32_t packed(SDL_Color c) {
    return (static_cast<std::uint32_t>(c.a) << 24) | (static_cast<std::uint32_t>(c.r) << 16) |
           (static_cast<std::uint32_t>(c.g) << 8) | c.b;
}

}  // namespace

SDL_Texture* TintedRasters::get(PictureId id, const SDL_Surface* pixels, SDL_Color tint) {
    if (pixels == nullptr || pixels->format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    const std::uint32_t key = packed(tint);
    Entry* oldest = &entries_[0];
    for (Entry& e : entries_) {
        if (e.last != 0 && e.id == id && e.width == pixels->w && e.height == pixels->h && e.tint == key) {
            const std::uint64_t before = e.last;
            e.last = frame_;
            // Asked for in frame 10 and again in 11, 10 + 1 >= 11 bakes; asked for again only in
            // 12, it does not. A failed bake leaves the texture null, so the next steady request
            // tries again.
            if (!e.texture && before + 1 >= frame_) e.texture = bake(pixels, tint);  // steady: worth a copy
            return e.texture.get();
        }
        // Free entries have last 0, so they are reused before a live one is pushed out.
        if (e.last < oldest->last) oldest = &e;
    }
    oldest->texture.reset();
    *oldest = Entry{id, pixels->w, pixels->h, key, frame_, nullptr};
    return nullptr;
}

TexturePtr TintedRasters::bake(const SDL_Surface* pixels, SDL_Color tint) const {
    SurfacePtr copy(SDL_CreateRGBSurfaceWithFormat(0, pixels->w, pixels->h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!copy) return nullptr;
    const std::uint32_t r = tint.r, g = tint.g, b = tint.b, a = tint.a;
    for (int y = 0; y < pixels->h; ++y) {
        const auto* from = static_cast<const std::uint32_t*>(
            static_cast<const void*>(static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch));
        auto* to =
            static_cast<std::uint32_t*>(static_cast<void*>(static_cast<std::uint8_t*>(copy->pixels) + y * copy->pitch));
        for (int x = 0; x < pixels->w; ++x) {
            const std::uint32_t p = from[x];
            to[x] = (div255((p >> 24) * a) << 24) | (div255(((p >> 16) & 0xFF) * r) << 16) |
                    (div255(((p >> 8) & 0xFF) * g) << 8) | div255((p & 0xFF) * b);
        }
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, copy.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

// An entry last asked for in frame 10 is freed when frame_ is 131, the first value above 10 + 120.
void TintedRasters::end_frame() {
    for (Entry& e : entries_)
        if (e.last != 0 && e.last + kForgetAfterFrames < frame_) {
            e.texture.reset();
            e.last = 0;
        }
    ++frame_;
}

void TintedRasters::clear() {
    for (Entry& e : entries_) {
        e.texture.reset();
        e.last = 0;
    }
}

std::size_t TintedRasters::baked() const {
    std::size_t n = 0;
    for (const Entry& e : entries_) n += e.texture ? 1 : 0;
    return n;
}

}  // namespace sk
