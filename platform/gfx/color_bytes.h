#pragma once
// Colours as the draw list keeps them (0..1 floats) turned into SDL's bytes.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/gfx/draw_list.h"

namespace sk {

inline std::uint8_t to_byte(float v) {
    if (!(v > 0)) return 0;  // also NaN
    return static_cast<std::uint8_t>(std::lround(std::min(v, 1.0f) * 255.0f));
}

inline SDL_Color to_sdl_color(const Rgba& c) {
    return SDL_Color{to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)};
}

}  // namespace sk
