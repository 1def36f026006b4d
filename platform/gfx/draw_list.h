#pragma once
// What the engine hands the renderer each frame: commands in design pixels (1920 x 1080,
// origin top-left, y down), in drawing order (first drawn first). Built without heap
// allocation in a steady frame: the vector keeps its capacity and text points at the
// label's own string.
#include <cstdint>
#include <string>
#include <vector>

namespace sk {

struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

using PictureId = int;  // index into the picture registry, -1 none

// Horizontal grows from the left edge, Vertical from the bottom edge, Radial360 sweeps
// clockwise from twelve o'clock. Fills turn with the picture; flips mirror the picture
// but not where the fill starts.
enum class FillMethod : std::uint8_t { None, Horizontal, Vertical, Radial360 };
enum class TextAlign : std::uint8_t { Left, Center, Right };

struct DrawCmd {
    enum class Kind : std::uint8_t { Picture, Rect, Text };
    Kind kind = Kind::Picture;
    // Centre of the drawn box and its size, in design pixels; rotation in degrees,
    // counter-clockwise on screen, about the centre.
    float cx = 0, cy = 0, w = 0, h = 0, rotation = 0;
    Rgba color;
    // -1: a plain box in `color`; a picture whose file is missing draws a magenta box.
    PictureId picture = -1;
    bool flip_x = false, flip_y = false;
    FillMethod fill = FillMethod::None;
    float fill_amount = 1;  // 0..1, the shown share for Horizontal/Vertical/Radial360
    // Text: rich text (<color=#RRGGBB>, <color=red>, <b>, \n) laid out inside the box:
    // wrapped within w when w > 0, aligned horizontally, centred vertically on cy. `color`
    // is the colour of untagged text; its alpha fades the whole label.
    const std::string* text = nullptr;
    float font_px = 32;
    TextAlign align = TextAlign::Center;
};

struct DrawList {
    Rgba clear{0.1f, 0.1f, 0.12f, 1};
    std::vector<DrawCmd> cmds;
    void reset() { cmds.clear(); }
};

}  // namespace sk
