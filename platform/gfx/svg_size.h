#pragma once
// The natural size of an SVG picture read from its root element's width, height and
// viewBox, without rasterising: what layout code asks for before anything is drawn.
#include <string_view>

namespace sk {

struct SvgSize {
    float width = 0, height = 0;
    bool ok = false;  // an <svg> root with a positive size was found
};

// Lengths in px or without a unit are taken as they are; pt, pc, mm, cm and in are turned
// into pixels at 96 per inch, as the rasteriser does. A missing or percentage width or
// height falls back to the viewBox (keeping its aspect when only one of the two is given).
SvgSize parse_svg_size(std::string_view svg_text);

}  // namespace sk
