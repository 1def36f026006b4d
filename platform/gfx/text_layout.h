#pragma once
// Lays parsed rich text out in lines: greedy wrapping within a box width, alignment of each
// line, line height from the font. Knows nothing of fonts or pixels beyond the widths a
// measurer reports, so it is tested with a fake measurer.
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/draw_list.h"
#include "platform/gfx/rich_text.h"

namespace sk {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual float width(std::string_view utf8, bool bold) = 0;
};

struct TextPiece {
    std::string text;
    Rgba color;
    bool bold = false;
    float x = 0, width = 0;  // x from the layout's left edge, alignment applied
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0, height = 0;  // the widest line; lines x line height
};

struct TextLayoutParams {
    Rgba base_color;      // for runs that inherit
    float box_width = 0;  // 0 or less: never wrap
    float line_height = 0;
    TextAlign align = TextAlign::Center;
};

// Wraps at spaces and between Chinese characters (closing punctuation stays with the
// character before it); a word wider than the box is broken between characters.
TextLayout layout_rich_text(const std::vector<RichRun>& runs, const TextLayoutParams& params, TextMeasurer& measure);

}  // namespace sk
