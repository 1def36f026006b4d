#pragma once
// Labels on one SDL renderer: rich text parsed, laid out with the label font, rendered into
// a texture and kept in a bounded cache keyed by (text, size, colour, box width, alignment),
// so a steady label costs one look-up a frame and a label that changes every frame only
// recycles old entries. The label's alpha is applied at draw time, so a fade reuses the
// texture.
#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/gfx/draw_list.h"
#include "platform/gfx/font_faces.h"
#include "platform/gfx/lru_cache.h"
#include "platform/gfx/measure_cache.h"
#include "platform/gfx/sdl_handles.h"
#include "platform/gfx/text_layout.h"

namespace sk {

struct TextCacheLimits {
    std::size_t max_textures = 256;
    std::size_t max_bytes = std::size_t{64} << 20;
};

class TextRenderer {
public:
    TextRenderer(SDL_Renderer* renderer, TextCacheLimits limits = {});
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool has_font() const { return faces_.has_font(); }

    // Laid-out size in design pixels; 0 x 0 for empty text or when no font exists.
    void measure(const std::string& text, float font_px, float box_w, float& out_w, float& out_h);
    // Draws cmd.text in cmd's box; pixel_scale is output pixels per design pixel, so text
    // is rendered sharp for the window it lands in.
    void draw(const DrawCmd& cmd, float pixel_scale);

    const FontFaces& faces() const { return faces_; }
    std::size_t cached_textures() const { return cache_.size(); }
    std::size_t cached_bytes() const { return cache_.cost(); }
    void clear() { cache_.clear(); }

private:
    struct Rendered {
        std::string text;
        int font_px = 0, box_px = 0;
        std::uint32_t rgb = 0;
        TextAlign align = TextAlign::Center;
        TexturePtr texture;
        int width = 0, height = 0;
    };
    class FontMeasurer;

    TTF_Font* font(int px, bool bold);
    TextLayout layout(const std::string& text, int font_px, float box_px, Rgba base, TextAlign align);
    TexturePtr render(const TextLayout& layout, int font_px, int& out_w, int& out_h);

    SDL_Renderer* renderer_;
    FontFaces faces_;
    LruCache<std::uint64_t, Rendered> cache_;
    MeasureCache sizes_;
    std::string measured_;  // a piece of text, terminated for SDL_ttf, reused
};

}  // namespace sk
