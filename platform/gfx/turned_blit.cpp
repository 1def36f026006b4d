#include "platform/gfx/turned_blit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace sk {

namespace {

std::uint32_t* row_of(SDL_Surface* s, int y) {
    return static_cast<std::uint32_t*>(static_cast<void*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch));
}
const std::uint32_t* row_of(const SDL_Surface* s, int y) {
    return static_cast<const std::uint32_t*>(
        static_cast<const void*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch));
}

// x / 255, rounded, for x up to 255 * 255 * 2, without dividing.
constexpr std::uint32_t div255(std::uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// `src` (tinted) over `dst`, as SDL's blend mode does it: rgb = s * a + d * (1 - a), a = a + da * (1 - a).
inline std::uint32_t over(std::uint32_t s, std::uint32_t d, const std::uint32_t tint[4]) {
    const std::uint32_t a = div255((s >> 24) * tint[3]);
    if (a == 0) return d;
    const std::uint32_t keep = 255 - a;
    std::uint32_t out = (a + div255((d >> 24) * keep)) << 24;
    for (int k = 0; k < 3; ++k) {
        const int shift = 16 - 8 * k;
        const std::uint32_t sc = div255(((s >> shift) & 0xFF) * tint[k]), dc = (d >> shift) & 0xFF;
        out |= div255(sc * a + dc * keep) << shift;
    }
    return out;
}

}  // namespace

void blit_turned(SDL_Surface* canvas, const SDL_Surface* picture, const DrawCmd& cmd, BoxShare part, SDL_Color tint) {
    if (canvas == nullptr || picture == nullptr || picture->w <= 0 || picture->h <= 0) return;
    if (!(cmd.w > 0) || !(cmd.h > 0) || tint.a == 0) return;
    const float radians = cmd.rotation * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const float half_w = cmd.w * 0.5f, half_h = cmd.h * 0.5f;
    // The part's corners in the box's own frame (-half..half, y down), and on the canvas.
    const float lx0 = (part.x0 * 2 - 1) * half_w, lx1 = (part.x1 * 2 - 1) * half_w;
    const float ly0 = (part.y0 * 2 - 1) * half_h, ly1 = (part.y1 * 2 - 1) * half_h;
    float left = 1e30f, right = -1e30f, top = 1e30f, bottom = -1e30f;
    for (const float x : {lx0, lx1})
        for (const float y : {ly0, ly1}) {
            const float sx = cmd.cx + x * c + y * s, sy = cmd.cy - x * s + y * c;
            left = std::min(left, sx), right = std::max(right, sx), top = std::min(top, sy), bottom = std::max(bottom, sy);
        }
    const int px0 = std::max(0, static_cast<int>(std::floor(left))), px1 = std::min(canvas->w, static_cast<int>(std::ceil(right)));
    const int py0 = std::max(0, static_cast<int>(std::floor(top))), py1 = std::min(canvas->h, static_cast<int>(std::ceil(bottom)));
    if (px0 >= px1 || py0 >= py1) return;

    const std::uint32_t tints[4] = {tint.r, tint.g, tint.b, tint.a};
    // Box coordinates of a canvas point: the turn undone. Along a canvas row they change by (c, s).
    const float u_scale = static_cast<float>(picture->w) / cmd.w, v_scale = static_cast<float>(picture->h) / cmd.h;
    for (int py = py0; py < py1; ++py) {
        std::uint32_t* out = row_of(canvas, py);
        const float dy = static_cast<float>(py) + 0.5f - cmd.cy;
        const float dx0 = static_cast<float>(px0) + 0.5f - cmd.cx;
        float x = dx0 * c - dy * s, y = dx0 * s + dy * c;
        for (int px = px0; px < px1; ++px, x += c, y += s) {
            if (x < lx0 || x >= lx1 || y < ly0 || y >= ly1) continue;
            float u = (x + half_w) * u_scale, v = (y + half_h) * v_scale;
            if (cmd.flip_x) u = static_cast<float>(picture->w) - u;
            if (cmd.flip_y) v = static_cast<float>(picture->h) - v;
            const int tx = std::clamp(static_cast<int>(u), 0, picture->w - 1);
            const int ty = std::clamp(static_cast<int>(v), 0, picture->h - 1);
            out[px] = over(row_of(picture, ty)[tx], out[px], tints);
        }
    }
}

}  // namespace sk
