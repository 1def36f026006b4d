/*
 * Draws a rotated, optionally mirrored picture by working backwards from the canvas. blit_turned()
 * turns the part's corners to find the canvas rows and columns it can touch, then solves, row by
 * row, for the run of pixels whose centres fall inside the part. It walks that run in fixed-point
 * picture coordinates, copying opaque untinted texels and passing other visible ones to over().
 * Because the run is solved first, the inner loop needs no inside test.
 */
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
    // The second term is at most keep, so the sum stays within a + (255 - a) = 255 and the shift
    // loses nothing.
    std::uint32_t out = (a + div255((d >> 24) * keep)) << 24;
    for (int k = 0; k < 3; ++k) {
        const int shift = 16 - 8 * k;
        const std::uint32_t sc = div255(((s >> shift) & 0xFF) * tint[k]), dc = (d >> shift) & 0xFF;
        // The mix is rounded once, as a whole: a channel of 200 at alpha 128 over 100 gives 200 *
        // 128 + 100 * 127 = 38300, which becomes 150.
        out |= div255(sc * a + dc * keep) << shift;
    }
    return out;
}

}  // namespace

void blit_turned(SDL_Surface* canvas, const SDL_Surface* picture, const DrawCmd& cmd, BoxShare part, SDL_Color tint) {
    if (canvas == nullptr || picture == nullptr || picture->w <= 0 || picture->h <= 0) return;
    // Written as !(w > 0) so that a NaN size also returns here, before the divisions by w and h.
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
            // Screen y grows downwards, hence the minus: at 90 degrees c is about 0 and s is 1, so
            // a corner at (10, 0) lands at (0, -10), above the centre.
            const float sx = cmd.cx + x * c + y * s, sy = cmd.cy - x * s + y * c;
            left = std::min(left, sx), right = std::max(right, sx), top = std::min(top, sy),
            bottom = std::max(bottom, sy);
        }
    const int px0 = std::max(0, static_cast<int>(std::floor(left))),
              px1 = std::min(canvas->w, static_cast<int>(std::ceil(right)));
    const int py0 = std::max(0, static_cast<int>(std::floor(top))),
              py1 = std::min(canvas->h, static_cast<int>(std::ceil(bottom)));
    if (px0 >= px1 || py0 >= py1) return;

    const std::uint32_t tints[4] = {tint.r, tint.g, tint.b, tint.a};
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    // Box coordinates of a canvas point: the turn undone. Along a canvas row they change by (c, s);
    // picture pixels follow in 16.16 fixed point.
    const float u_scale = static_cast<float>(picture->w) / cmd.w, v_scale = static_cast<float>(picture->h) / cmd.h;
    constexpr float kOne = 65536.0f;
    const auto fixed = [](float f) { return static_cast<std::int32_t>(std::lround(f * kOne)); };
    // A mirrored axis is walked backwards, so its step changes sign here and its start is
    // reflected in the row loop.
    const std::int32_t du = fixed((cmd.flip_x ? -c : c) * u_scale), dv = fixed((cmd.flip_y ? -s : s) * v_scale);
    const std::int32_t u_max = picture->w - 1, v_max = picture->h - 1;
    // The steps t (from the row's first pixel) where x0 + t * d lies in [lo, hi).
    const auto inside = [](float x0, float d, float lo, float hi, float& t0, float& t1) {
        // The coordinate barely changes along the row, so the row is wholly in or wholly out, and
        // t0 > t1 marks it empty.
        if (std::abs(d) < 1e-9f) {
            if (x0 < lo || x0 >= hi) t0 = 1, t1 = 0;
            return;
        }
        float a = (lo - x0) / d, b = (hi - x0) / d;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a), t1 = std::min(t1, b);
    };
    for (int py = py0; py < py1; ++py) {
        std::uint32_t* out = row_of(canvas, py);
        const float dy = static_cast<float>(py) + 0.5f - cmd.cy;
        const float dx0 = static_cast<float>(px0) + 0.5f - cmd.cx;
        const float x = dx0 * c - dy * s, y = dx0 * s + dy * c;
        float t0 = 0, t1 = static_cast<float>(px1 - px0);
        inside(x, c, lx0, lx1, t0, t1);
        inside(y, s, ly0, ly1, t0, t1);
        if (t0 >= t1) continue;
        // Rounding both ends up gives a half-open run: t0 = 0.5 and t1 = 10.5 draw pixels 1 to 10.
        // The 1e-4 keeps float noise such as 3.00001 from skipping pixel 3.
        const int first = px0 + static_cast<int>(std::ceil(t0 - 1e-4f)),
                  last = px0 + static_cast<int>(std::ceil(t1 - 1e-4f));
        const float tf = static_cast<float>(first - px0);
        float u = (x + tf * c + half_w) * u_scale, v = (y + tf * s + half_h) * v_scale;
        if (cmd.flip_x) u = static_cast<float>(picture->w) - u;
        if (cmd.flip_y) v = static_cast<float>(picture->h) - v;
        std::int32_t fu = fixed(u), fv = fixed(v);
        for (int px = first; px < last; ++px, fu += du, fv += dv) {
            // Rounded steps can drift just past an edge, and a mirrored start can equal the
            // picture's full width, so both are clamped before indexing.
            const std::int32_t tx = std::clamp(fu >> 16, 0, u_max), ty = std::clamp(fv >> 16, 0, v_max);
            const std::uint32_t texel = row_of(picture, ty)[tx];
            if (plain && (texel >> 24) == 0xFF) {
                out[px] = texel;
            } else if ((texel >> 24) != 0) {
                out[px] = over(texel, out[px], tints);
            }
        }
    }
}

}  // namespace sk
