#pragma once
// Label markup: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=red>, </color>, <b>, </b>, and line
// breaks written either as a real newline or as the two characters backslash and n (texts
// typed into content tables keep them literally). Tags nest. Anything that is not a
// well-formed known tag - an unknown tag, a bad colour, a close without an open, a lone
// '<' - is shown as the plain text it is, so a typo in content never hides words.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/draw_list.h"

namespace sk {

struct RichRun {
    std::string text;
    std::optional<Rgba> color;  // empty: the label's own colour
    bool bold = false;
    bool line_break = false;  // a break run carries no text
    friend bool operator==(const RichRun&, const RichRun&) = default;
};

// Runs in reading order; neighbouring text with the same look is merged into one run.
std::vector<RichRun> parse_rich_text(std::string_view text);

// "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, yellow, white, black, orange,
// cyan, magenta, grey/gray, purple, brown, lime), any letter case.
std::optional<Rgba> parse_color(std::string_view value);

}  // namespace sk
