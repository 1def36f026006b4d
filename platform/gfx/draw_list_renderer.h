#pragma once
// Draws a DrawList on any SDL renderer whose coordinates are design pixels (the window's
// logical size, or a 1920 x 1080 offscreen surface). Shared by both backends.
#include <SDL.h>

#include <vector>

#include "platform/gfx/draw_list.h"
#include "platform/gfx/picture_registry.h"
#include "platform/gfx/picture_textures.h"
#include "platform/gfx/text_renderer.h"
#include "platform/gfx/tinted_rasters.h"

namespace sk {

class DrawListRenderer {
public:
    DrawListRenderer(SDL_Renderer* renderer, const PictureRegistry& pictures, PictureCacheLimits picture_limits = {},
                     TextCacheLimits text_limits = {});

    // Fills the design canvas with the list's clear colour, then draws the commands in order.
    // pixel_scale: output pixels per design pixel, the size pictures and text rasterise at.
    void draw(const DrawList& list, float pixel_scale);

    // Unturned pictures drawn at about their raster's size are sampled texel by texel instead of
    // blended from four: a software GL driver then fills them at nearly twice the speed, and a
    // raster is at most one size step (an eighth) larger than where it lands, so they look the
    // same. Turned pictures, and any scaled further, stay smoothly sampled. Off by default.
    void set_sharp_copies(bool on) { sharp_copies_ = on; }
    // The renderer draws onto this ARGB8888 surface (a software renderer over a design-sized
    // canvas): turned and mirrored pictures are then drawn onto it directly (turned_blit.h).
    void draw_turned_onto(SDL_Surface* canvas) {
        canvas_ = canvas;
        textures_.set_keep_pixels(canvas != nullptr);
    }

    TextRenderer& text() { return text_; }
    PictureTextures& picture_textures() { return textures_; }
    const TintedRasters& tinted_rasters() const { return tinted_; }
    // After the device lost its textures (or memory runs low) everything is made anew.
    void drop_textures();

private:
    // An opaque picture at full strength, unturned, over the whole canvas.
    bool covers_canvas(const DrawCmd& cmd, float pixel_scale);
    void draw_picture(const DrawCmd& cmd, float pixel_scale);
    void sample(const PictureTexture& raster, SDL_ScaleMode mode);
    void draw_solid(const DrawCmd& cmd, Rgba color);
    // Radial fill as a triangle fan over the box, textured when `texture` is set.
    void draw_radial(const DrawCmd& cmd, SDL_Texture* texture, SDL_Color tint);
    // The part x0..x1, y0..y1 (shares of the box, y down) turned and mirrored as the command says;
    // the texture coordinates follow the flips, so a mirrored part stays where it is on screen.
    void draw_quad(const DrawCmd& cmd, float x0, float y0, float x1, float y1, SDL_Texture* texture, SDL_Color tint);
    void push_vertex(const DrawCmd& cmd, float lx, float ly, SDL_Color tint);

    SDL_Renderer* renderer_;
    PictureTextures textures_;
    TextRenderer text_;
    TintedRasters tinted_;  // used with a software canvas only
    bool sharp_copies_ = false;
    SDL_Surface* canvas_ = nullptr;
    std::vector<SDL_Vertex> vertices_;  // scratch, kept between frames
    std::vector<int> indices_;
};

}  // namespace sk
