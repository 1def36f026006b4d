#include "platform/gfx/draw_list_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/gfx/backend.h"
#include "platform/gfx/color_bytes.h"
#include "platform/gfx/raster_size.h"
#include "platform/gfx/turned_blit.h"

namespace sk {

namespace {

const Rgba kMissingPicture{1, 0, 1, 1};  // magenta: impossible to overlook

// The part of the box a Horizontal or Vertical fill shows, as fractions of the box (y down).
struct ShownBox {
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
};

// A NaN or infinite amount counts as full, so a bad value shows the whole picture instead of
// hiding it.
float fill_share(const DrawCmd& cmd) {
    return std::isfinite(cmd.fill_amount) ? std::clamp(cmd.fill_amount, 0.0f, 1.0f) : 1.0f;
}

// Radial360 also lands in the default and gets the whole box. That is right for a full sweep, as
// callers send partial ones to draw_radial first.
ShownBox shown_box(const DrawCmd& cmd) {
    const float a = fill_share(cmd);
    switch (cmd.fill) {
        case FillMethod::Horizontal: return {0, 0, a, 1};    // grows from the left
        case FillMethod::Vertical: return {0, 1 - a, 1, 1};  // grows from the bottom
        default: return {};
    }
}

// Applies to pictures and rects only. Text skips this check because a width of 0 is meaningful
// there: it means no wrapping.
bool drawable(const DrawCmd& cmd) {
    return std::isfinite(cmd.cx) && std::isfinite(cmd.cy) && std::isfinite(cmd.w) && std::isfinite(cmd.h) &&
           std::isfinite(cmd.rotation) && cmd.w > 0 && cmd.h > 0;
}

// Whether any of the command's box, turned or not, can land on the design canvas.
bool on_canvas(const DrawCmd& cmd) {
    const float reach = cmd.rotation == 0 ? 0.0f : std::hypot(cmd.w, cmd.h) * 0.5f;
    const float half_w = cmd.rotation == 0 ? cmd.w * 0.5f : reach, half_h = cmd.rotation == 0 ? cmd.h * 0.5f : reach;
    return cmd.cx + half_w > 0 && cmd.cx - half_w < kDesignWidth && cmd.cy + half_h > 0 &&
           cmd.cy - half_h < kDesignHeight;
}

// For a 40 x 40 box centred on (100, 100), a Vertical fill of 0.25 has y0 = 0.75, so the result
// starts at y = 80 + 30 = 110 and is 10 high, ending at the bottom edge, 120.
SDL_FRect box_part(const DrawCmd& cmd, const ShownBox& part) {
    const float left = cmd.cx - cmd.w * 0.5f, top = cmd.cy - cmd.h * 0.5f;
    return SDL_FRect{left + part.x0 * cmd.w, top + part.y0 * cmd.h, (part.x1 - part.x0) * cmd.w,
                     (part.y1 - part.y0) * cmd.h};
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, const PictureRegistry& pictures,
                                   PictureCacheLimits picture_limits, TextCacheLimits text_limits)
    : renderer_(renderer),
      textures_(renderer, pictures, picture_limits),
      text_(renderer, text_limits),
      tinted_(renderer) {}

void DrawListRenderer::drop_textures() {
    textures_.clear();
    text_.clear();
    tinted_.clear();
}

bool DrawListRenderer::covers_canvas(const DrawCmd& cmd, float pixel_scale) {
    if (cmd.kind != DrawCmd::Kind::Picture || !drawable(cmd) || cmd.rotation != 0 || cmd.picture < 0) return false;
    if (cmd.fill != FillMethod::None && fill_share(cmd) < 1) return false;
    if (to_sdl_color(cmd.color).a != 255) return false;
    if (cmd.cx - cmd.w * 0.5f > 0 || cmd.cy - cmd.h * 0.5f > 0 || cmd.cx + cmd.w * 0.5f < kDesignWidth ||
        cmd.cy + cmd.h * 0.5f < kDesignHeight)
        return false;
    return textures_.get(cmd.picture, cmd.w * pixel_scale, cmd.h * pixel_scale).opaque;
}

void DrawListRenderer::draw(const DrawList& list, float pixel_scale) {
    // A scene's backdrop usually covers the whole canvas: then filling it first only costs time.
    if (list.cmds.empty() || !covers_canvas(list.cmds.front(), pixel_scale)) {
        const SDL_Color clear = to_sdl_color(list.clear);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
        const SDL_FRect canvas{0, 0, kDesignWidth, kDesignHeight};
        SDL_RenderFillRectF(renderer_, &canvas);
    }
    for (const DrawCmd& cmd : list.cmds) {
        switch (cmd.kind) {
            case DrawCmd::Kind::Picture:
                if (drawable(cmd) && on_canvas(cmd)) draw_picture(cmd, pixel_scale);
                break;
            case DrawCmd::Kind::Rect:
                if (drawable(cmd) && on_canvas(cmd)) draw_solid(cmd, cmd.color);
                break;
            case DrawCmd::Kind::Text: text_.draw(cmd, pixel_scale); break;
        }
    }
    tinted_.end_frame();
}

// The sampling is a texture parameter that draws already queued would see changed, so the queue
// is drawn first: this happens only when a picture is drawn both turned and unturned.
void DrawListRenderer::sample(const PictureTexture& raster, SDL_ScaleMode mode) {
    if (raster.scale_mode == nullptr || *raster.scale_mode == mode) return;
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(raster.texture, mode);
    *raster.scale_mode = mode;
}

void DrawListRenderer::draw_picture(const DrawCmd& cmd, float pixel_scale) {
    const SDL_Color tint = to_sdl_color(cmd.color);
    if (tint.a == 0 || fill_share(cmd) <= 0) return;
    if (cmd.picture < 0) {  // no picture set: a plain tinted box
        draw_solid(cmd, cmd.color);
        return;
    }
    const PictureTexture raster = textures_.get(cmd.picture, cmd.w * pixel_scale, cmd.h * pixel_scale);
    SDL_Texture* texture = raster.texture;
    if (texture == nullptr) {
        draw_solid(cmd, Rgba{kMissingPicture.r, kMissingPicture.g, kMissingPicture.b, cmd.color.a});
        return;
    }
    // An opaque picture drawn at full strength replaces what is beneath: no blending needed.
    SDL_SetTextureBlendMode(texture, raster.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (cmd.fill == FillMethod::Radial360 && fill_share(cmd) < 1) {
        sample(raster, SDL_ScaleModeLinear);
        SDL_SetTextureColorMod(texture, 255, 255, 255);  // the tint rides on the vertices
        SDL_SetTextureAlphaMod(texture, 255);
        draw_radial(cmd, texture, tint);
        return;
    }
    const ShownBox part = shown_box(cmd);
    if (cmd.rotation == 0 && !cmd.flip_x && !cmd.flip_y) {  // the common case, and the fastest path
        const float across = static_cast<float>(raster.width) / (cmd.w * pixel_scale);
        const float down = static_cast<float>(raster.height) / (cmd.h * pixel_scale);
        const auto near_size = [](float r) { return r >= 0.999f && r <= kRasterStep * 1.01f; };
        sample(raster,
               sharp_copies_ && near_size(across) && near_size(down) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
        SDL_Texture* baked = tinted && canvas_ != nullptr ? tinted_.get(cmd.picture, raster.pixels, tint) : nullptr;
        if (baked != nullptr) {
            SDL_SetTextureBlendMode(baked, raster.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            texture = baked;  // the tint is in its pixels
        } else {
            SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(texture, tint.a);
        }
        const SDL_FRect dst = box_part(cmd, part);
        const bool whole = part.x0 == 0 && part.y0 == 0 && part.x1 == 1 && part.y1 == 1;
        if (whole) {
            SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
            return;
        }
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        const auto at = [](float share, int size) {
            return static_cast<int>(std::lround(share * static_cast<float>(size)));
        };
        const SDL_Rect src{at(part.x0, tw), at(part.y0, th), std::max(1, at(part.x1, tw) - at(part.x0, tw)),
                           std::max(1, at(part.y1, th) - at(part.y0, th))};
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
        return;
    }
    // Turned or mirrored: a textured quad. A software renderer maps it straight onto the screen,
    // where a turned copy would first be scaled and turned through scratch surfaces every frame.
    if (canvas_ != nullptr && raster.pixels != nullptr && pixel_scale == 1.0f) {
        SDL_RenderFlush(renderer_);  // what lies beneath is on the canvas first
        blit_turned(canvas_, raster.pixels, cmd, BoxShare{part.x0, part.y0, part.x1, part.y1}, tint);
        return;
    }
    sample(raster, SDL_ScaleModeLinear);
    SDL_SetTextureColorMod(texture, 255, 255, 255);  // the tint rides on the vertices
    SDL_SetTextureAlphaMod(texture, 255);
    draw_quad(cmd, part.x0, part.y0, part.x1, part.y1, texture, tint);
}

void DrawListRenderer::draw_solid(const DrawCmd& cmd, Rgba color) {
    const SDL_Color tint = to_sdl_color(color);
    // Repeated from draw_picture because Rect commands arrive here directly.
    if (tint.a == 0 || fill_share(cmd) <= 0) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (cmd.fill == FillMethod::Radial360 && fill_share(cmd) < 1) {
        draw_radial(cmd, nullptr, tint);
        return;
    }
    const ShownBox part = shown_box(cmd);
    // Flips are not looked at here: a single colour looks the same mirrored.
    if (cmd.rotation == 0) {
        const SDL_FRect dst = box_part(cmd, part);
        SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    draw_quad(cmd, part.x0, part.y0, part.x1, part.y1, nullptr, tint);
}

void DrawListRenderer::draw_quad(const DrawCmd& cmd, float x0, float y0, float x1, float y1, SDL_Texture* texture,
                                 SDL_Color tint) {
    vertices_.clear();
    // Converts box fractions to the -1..1 range push_vertex expects: a right edge at 0.25 becomes
    // -0.5.
    const float lx0 = x0 * 2 - 1, lx1 = x1 * 2 - 1, ly0 = y0 * 2 - 1, ly1 = y1 * 2 - 1;
    push_vertex(cmd, lx0, ly0, tint);
    push_vertex(cmd, lx1, ly0, tint);
    push_vertex(cmd, lx1, ly1, tint);
    push_vertex(cmd, lx0, ly1, tint);
    // Two triangles sharing the diagonal from top left to bottom right, in the order the corners
    // were pushed.
    static constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), 4, kQuad.data(), 6);
}

// lx, ly: a point of the box in -1..1 (y down); placed on screen with the command's
// rotation, and given texture coordinates that follow its flips.
void DrawListRenderer::push_vertex(const DrawCmd& cmd, float lx, float ly, SDL_Color tint) {
    // At 90 degrees c = 0 and s = 1, so the middle of the right edge moves to (cx, cy - w / 2),
    // straight above the centre.
    const float radians = cmd.rotation * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const float x = lx * cmd.w * 0.5f, y = ly * cmd.h * 0.5f;
    // Counter-clockwise on a y-down screen.
    const SDL_FPoint at{cmd.cx + x * c + y * s, cmd.cy - x * s + y * c};
    float u = (lx + 1) * 0.5f, v = (ly + 1) * 0.5f;
    // Only the texture coordinates are mirrored, never the position, so a fill still starts at the
    // same side of the box.
    if (cmd.flip_x) u = 1 - u;
    if (cmd.flip_y) v = 1 - v;
    vertices_.push_back(SDL_Vertex{at, tint, SDL_FPoint{u, v}});
}

// The shown share sweeps clockwise from twelve o'clock, like a clock hand.
void DrawListRenderer::draw_radial(const DrawCmd& cmd, SDL_Texture* texture, SDL_Color tint) {
    const float end = fill_share(cmd) * 2 * std::numbers::pi_v<float>;
    // Pushes the direction of the angle out to the border of the -1..1 square by dividing by its
    // larger component. At 45 degrees (0.707, -0.707) becomes the corner (1, -1). The larger
    // component is at least about 0.707, so the division is sound.
    const auto on_edge = [](float angle, float& lx, float& ly) {
        const float dx = std::sin(angle), dy = -std::cos(angle);
        const float reach = std::max(std::abs(dx), std::abs(dy));
        lx = dx / reach;
        ly = dy / reach;
    };
    vertices_.clear();
    indices_.clear();
    push_vertex(cmd, 0, 0, tint);
    float lx = 0, ly = 0;
    on_edge(0, lx, ly);
    push_vertex(cmd, lx, ly, tint);
    // Corners sit at 45, 135, 225 and 315 degrees, and each one the sweep has passed needs its own
    // vertex, or the outline would cut across it. A share of 0.5 ends at 180 degrees and passes
    // two, giving centre, top, two corners and the end point (0, 1).
    for (int corner = 0; corner < 4; ++corner) {
        const float angle = (static_cast<float>(corner) * 2 + 1) * std::numbers::pi_v<float> / 4;
        if (angle >= end) break;
        on_edge(angle, lx, ly);
        push_vertex(cmd, lx, ly, tint);
    }
    on_edge(end, lx, ly);
    push_vertex(cmd, lx, ly, tint);
    // Builds a fan around vertex 0, the centre. Those five vertices give three triangles: 0-1-2,
    // 0-2-3 and 0-3-4.
    for (int i = 1; i + 1 < static_cast<int>(vertices_.size()); ++i) {
        indices_.insert(indices_.end(), {0, i, i + 1});
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

}  // namespace sk
