#include "platform/gfx/text_renderer.h"

#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "platform/gfx/color_bytes.h"
#include "platform/gfx/font_lookup.h"
#include "platform/gfx/rich_text.h"

namespace sk {

namespace {

constexpr int kMaxFontPx = 512;
constexpr int kMaxTextureSide = 8192;  // longer text is cut off rather than failing

// Labels are rendered at font sizes in steps of about 4% and scaled to the exact size, so
// a label that pulses or tweens reuses a few fonts and textures instead of making new ones
// every frame. Small sizes stay exact, where a step would show.
constexpr float kSmallFontPx = 16;
constexpr float kFontStep = 1.04f;

// Sizes above 16 snap to the nearest 16 x 1.04^n and then to a whole pixel: 100 is nearest to n =
// 47, about 101.1, so both 100 and 103 become 101. A size that is not finite counts as 0 and is
// raised to 1.
int font_pixels(float px) {
    px = std::clamp(std::isfinite(px) ? px : 0.0f, 1.0f, static_cast<float>(kMaxFontPx));
    if (px > kSmallFontPx)
        px = kSmallFontPx * std::pow(kFontStep, std::round(std::log(px / kSmallFontPx) / std::log(kFontStep)));
    return std::clamp(static_cast<int>(std::lround(px)), 1, kMaxFontPx);
}

// The result depends on the order of the values, so a size and a box width that swap their numbers
// do not simply cancel out.
std::uint64_t mix(std::uint64_t h, std::uint64_t v) { return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2)); }

// The pitch counts bytes and may include padding after the last pixel, so the row is found in
// bytes before the cast to pixels.
std::uint32_t* pixel_row(SDL_Surface* s, int y) {
    return static_cast<std::uint32_t*>(static_cast<void*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch));
}

// Draws `src` over `dst` at (x, y), both ARGB8888 with straight alpha, clipped to `dst`.
// SDL's own blit darkens soft edges on a transparent target, so pieces are composed here.
void compose_over(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
    // The bounds are in source coordinates: with x = -3 copying starts at source column 3. A piece
    // wholly outside the target leaves an empty range, and the loops do nothing.
    const int x0 = std::max(0, -x), y0 = std::max(0, -y);
    const int x1 = std::min(src->w, dst->w - x), y1 = std::min(src->h, dst->h - y);
    for (int sy = y0; sy < y1; ++sy) {
        const std::uint32_t* from = pixel_row(src, sy);
        std::uint32_t* to = pixel_row(dst, sy + y);
        for (int sx = x0; sx < x1; ++sx) {
            const std::uint32_t s = from[sx];
            const std::uint32_t sa = s >> 24;
            if (sa == 0) continue;
            std::uint32_t& d = to[sx + x];
            const std::uint32_t da = d >> 24;
            // With an empty target there is no colour to mix in, so the source keeps its own
            // colour and its soft alpha. An opaque source hides whatever was there.
            if (da == 0 || sa == 255) {
                d = s;
                continue;
            }
            // Source alpha 128 over an opaque target gives rest = 255 x 127 = 32385 and total =
            // 65025, so the alpha stays 255 and white over black becomes 128. The total cannot be
            // 0 here because sa is not, and the products stay below 2^24, well within 32 bits.
            const std::uint32_t rest = da * (255 - sa);   // the target's share, x255
            const std::uint32_t total = sa * 255 + rest;  // resulting alpha, x255
            std::uint32_t out = ((total + 127) / 255) << 24;
            for (int shift = 0; shift < 24; shift += 8) {
                const std::uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
                out |= ((sc * sa * 255 + dc * rest) / total) << shift;
            }
            d = out;
        }
    }
}

}  // namespace

// Measures with the regular face; the bold one is opened only when a text has bold runs, so
// the font cache holds twice as many sizes of the faces most texts use.
class TextRenderer::FontMeasurer : public TextMeasurer {
public:
    FontMeasurer(TextRenderer& owner, int px, TTF_Font* regular) : owner_(owner), px_(px), regular_(regular) {}
    float width(std::string_view utf8, bool bold) override {
        std::string& buffer = owner_.measured_;
        buffer.assign(utf8.data(), utf8.size());  // SDL_ttf wants a terminated string
        TTF_Font* face = bold ? owner_.font(px_, true) : regular_;
        int w = 0, h = 0;
        if (buffer.empty() || face == nullptr || TTF_SizeUTF8(face, buffer.c_str(), &w, &h) != 0) return 0;
        return static_cast<float>(w);
    }

private:
    TextRenderer& owner_;
    int px_;
    TTF_Font* regular_;
};

namespace {

// Text without markup or line breaks: one run in the label's own look.
bool is_plain(std::string_view text) { return text.find_first_of("<\n\r\\") == std::string_view::npos; }

// The text without the spaces it ends with, which a line never counts.
std::string_view without_trailing_spaces(std::string_view t) {
    constexpr std::string_view kIdeographicSpace = "\u3000";
    while (!t.empty()) {
        if (t.back() == ' ' || t.back() == '\t') {
            t.remove_suffix(1);
        } else if (t.ends_with(kIdeographicSpace)) {
            t.remove_suffix(kIdeographicSpace.size());
        } else {
            break;
        }
    }
    return t;
}

}  // namespace

namespace {

FontFaces label_faces() {
    const auto [regular, bold] = find_label_fonts();
    if (!bold.path.empty() && bold.is_bold) {
        return FontFaces({regular.path, regular.index, false}, {bold.path, bold.index, false});
    }
    return FontFaces({regular.path, regular.index, false}, {regular.path, regular.index, true});
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, TextCacheLimits limits)
    : renderer_(renderer), faces_(label_faces()), cache_(limits.max_textures, limits.max_bytes), sizes_() {
    measured_.reserve(MeasureCache::kTextRoom);
}

TextRenderer::~TextRenderer() = default;

TTF_Font* TextRenderer::font(int px, bool bold) { return faces_.get(px, bold); }

TextLayout TextRenderer::layout(const std::string& text, int font_px, float box_px, Rgba base, TextAlign align) {
    TTF_Font* regular = font(font_px, false);
    if (regular == nullptr) return {};
    FontMeasurer measurer(*this, font_px, regular);
    // The line height is the font's line skip, the same step by which render places its lines.
    const TextLayoutParams params{base, box_px, static_cast<float>(TTF_FontLineSkip(regular)), align};
    return layout_rich_text(parse_rich_text(text), params, measurer);
}

void TextRenderer::measure(const std::string& text, float font_px, float box_w, float& out_w, float& out_h) {
    const int px = font_pixels(font_px);
    // The layout runs at the rounded font size; sizes are scaled back to the size asked for.
    const float scale = std::isfinite(font_px) && font_px > 0 ? font_px / static_cast<float>(px) : 1.0f;
    const float box = std::isfinite(box_w) && box_w > 0 ? box_w / scale : 0.0f;
    const std::uint64_t key =
        mix(mix(std::hash<std::string>{}(text), static_cast<std::uint64_t>(px)), std::hash<float>{}(box));
    const MeasureCache::Entry* known = sizes_.find(key, text, px, box);
    if (known == nullptr) {
        float w = 0, h = 0;
        if (box == 0 && !text.empty() && is_plain(text)) {
            // A single line of one run, as the layout would find it, without parsing or laying out.
            if (TTF_Font* regular = font(px, false)) {
                FontMeasurer measurer(*this, px, regular);
                const std::string_view shown = without_trailing_spaces(text);
                w = shown.empty() ? 0 : measurer.width(shown, false);
                h = static_cast<float>(TTF_FontLineSkip(regular));
            }
        } else {
            const TextLayout laid = layout(text, px, box, Rgba{}, TextAlign::Left);
            w = laid.width;
            h = laid.height;
        }
        known = &sizes_.insert(key, text, px, box, w, h);
    }
    out_w = known->width * scale;
    out_h = known->height * scale;
}

// Returns null and leaves out_w and out_h as they were when there is nothing to show or a step
// fails; they are written only with a finished texture.
TexturePtr TextRenderer::render(const TextLayout& laid, int font_px, int& out_w, int& out_h) {
    TTF_Font* regular = font(font_px, false);
    if (regular == nullptr || laid.lines.empty()) return nullptr;
    const int skip = TTF_FontLineSkip(regular);
    const int lines = static_cast<int>(laid.lines.size());
    const int width = std::min(static_cast<int>(std::ceil(laid.width)), kMaxTextureSide);
    // The last line needs the full height of the face, which can exceed the line skip: with a skip
    // of 20 and a face of 24, two lines take 44 rather than 40.
    const int height = std::min(std::max(skip * lines, skip * (lines - 1) + TTF_FontHeight(regular)), kMaxTextureSide);
    if (width <= 0 || height <= 0) return nullptr;
    SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!canvas) return nullptr;
    SDL_FillRect(canvas.get(), nullptr, 0);
    for (int i = 0; i < lines; ++i) {
        for (const TextPiece& piece : laid.lines[static_cast<std::size_t>(i)].pieces) {
            if (piece.text.empty()) continue;
            TTF_Font* face = piece.bold ? font(font_px, true) : regular;
            if (face == nullptr) continue;
            SurfacePtr glyphs(TTF_RenderUTF8_Blended(face, piece.text.c_str(), to_sdl_color(piece.color)));
            if (!glyphs) continue;  // only blanks, nothing to show
            if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
                glyphs.reset(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_ARGB8888, 0));
                if (!glyphs) continue;
            }
            compose_over(canvas.get(), glyphs.get(), static_cast<int>(std::lround(piece.x)), i * skip);
        }
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, canvas.get()));
    if (!texture) {
        spdlog::error("label texture could not be made: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    out_w = width;
    out_h = height;
    return texture;
}

void TextRenderer::draw(const DrawCmd& cmd, float pixel_scale) {
    if (cmd.text == nullptr || cmd.text->empty() || to_byte(cmd.color.a) == 0) return;
    const float wanted_px = cmd.font_px * (std::isfinite(pixel_scale) && pixel_scale > 0 ? pixel_scale : 1.0f);
    if (!(wanted_px > 0) || !std::isfinite(wanted_px)) return;
    const int px = font_pixels(wanted_px);
    // Texture pixels per design pixel: the output scale and the font step together.
    const float scale = static_cast<float>(px) / cmd.font_px;
    const int box_px = cmd.w > 0 ? static_cast<int>(std::lround(cmd.w * scale)) : 0;
    const Rgba base{cmd.color.r, cmd.color.g, cmd.color.b, 1};
    const std::uint32_t rgb = (static_cast<std::uint32_t>(to_byte(base.r)) << 16) |
                              (static_cast<std::uint32_t>(to_byte(base.g)) << 8) | to_byte(base.b);

    std::uint64_t key = std::hash<std::string>{}(*cmd.text);
    key = mix(key, static_cast<std::uint64_t>(px));
    key = mix(key, static_cast<std::uint64_t>(box_px));
    key = mix(key, rgb);
    key = mix(key, static_cast<std::uint64_t>(cmd.align));
    Rendered* entry = cache_.find(key);
    if (entry != nullptr && !(entry->text == *cmd.text && entry->font_px == px && entry->box_px == box_px &&
                              entry->rgb == rgb && entry->align == cmd.align)) {
        entry = nullptr;  // a hash collision: render anew under this key
    }
    if (entry == nullptr) {
        Rendered made{*cmd.text, px, box_px, rgb, cmd.align, nullptr, 0, 0};
        const TextLayout laid = layout(*cmd.text, px, static_cast<float>(box_px), base, cmd.align);
        made.texture = render(laid, px, made.width, made.height);
        const auto bytes = static_cast<std::size_t>(made.width) * static_cast<std::size_t>(made.height) * 4;
        entry = &cache_.insert(key, std::move(made), bytes);  // also remembers text that draws nothing
    }
    if (!entry->texture) return;

    const float w = static_cast<float>(entry->width) / scale, h = static_cast<float>(entry->height) / scale;
    const float left = cmd.align == TextAlign::Left    ? cmd.cx - cmd.w * 0.5f
                       : cmd.align == TextAlign::Right ? cmd.cx + cmd.w * 0.5f - w
                                                       : cmd.cx - w * 0.5f;
    const SDL_FRect dst{left, cmd.cy - h * 0.5f, w, h};
    const SDL_FPoint centre{cmd.cx - dst.x, cmd.cy - dst.y};
    SDL_SetTextureAlphaMod(entry->texture.get(), to_byte(cmd.color.a));
    if (cmd.rotation == 0) {  // a software renderer turns through scratch surfaces even by nothing
        SDL_RenderCopyF(renderer_, entry->texture.get(), nullptr, &dst);
        return;
    }
    SDL_RenderCopyExF(renderer_, entry->texture.get(), nullptr, &dst, -static_cast<double>(cmd.rotation), &centre,
                      SDL_FLIP_NONE);
}

}  // namespace sk
