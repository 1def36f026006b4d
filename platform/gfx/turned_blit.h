#pragma once
// Turned and mirrored pictures drawn straight onto a software canvas. The software renderer
// fills a textured triangle through a slow general path, pixel by pixel with format
// conversions; a picture turned a few degrees (a customer swaying as it walks) cost several
// times a plain copy. This maps each canvas pixel back onto the picture and blends it over.
#include <SDL.h>

#include "platform/gfx/draw_list.h"

namespace sk {

// The share of the picture shown: x0..x1 and y0..y1 as fractions of its box (y down).
struct BoxShare {
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
};

// Draws `part` of the command's box, turned by cmd.rotation (degrees, counter-clockwise on
// screen) about its centre and mirrored as cmd says, from `picture` onto `canvas`, both
// ARGB8888 with straight alpha, in canvas pixels (1:1 with design pixels). `tint` multiplies
// the picture's colour and alpha. Pixels are taken whole (no filtering) at each canvas pixel's
// centre, as the renderer's own triangles take them.
void blit_turned(SDL_Surface* canvas, const SDL_Surface* picture, const DrawCmd& cmd, BoxShare part, SDL_Color tint);

}  // namespace sk
