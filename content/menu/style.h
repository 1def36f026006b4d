#pragma once
// The menu's house look and the small builders its pages and popups share: covers that take
// every touch, framed panels, captions fitted to their boxes, round icon buttons, balances.
#include <string_view>

#include "content/canvas.h"
#include "platform/tween.h"

namespace sk::menu_style {

inline constexpr Rgba kInk = rgb(0x4A2412);    // dark brown text on cream
inline constexpr Rgba kCream = rgb(0xFFF4DC);  // light text on colour
inline constexpr Rgba kRed = rgb(0xC0392B);
inline constexpr Rgba kGold = rgb(0xFFD34D);
inline constexpr Rgba kOutline = rgb(0x3B1E17);
inline constexpr Rgba kDim = rgb(0x2B1408, 0.6f);

// The root of a template opened under `parent`: a full-screen element, or a canvas of its own
// when there is no parent.
GameObject& template_root(Engine& e, std::string_view name, GameObject* parent);
// A full-screen element that takes every touch, so nothing beneath can be pressed.
GameObject& cover(Engine& e, std::string_view name, GameObject& parent, Rgba color = kDim);
// A framed cream panel (the house panel picture) of `size` at `pos`.
GameObject& panel(Engine& e, std::string_view name, GameObject& parent, Vec2 pos, Vec2 size);
// A label in a box of `size`, at the largest size up to `font_px` at which `text` fits.
Label& text(Engine& e, std::string_view name, GameObject& parent, Vec2 pos, Vec2 size, std::string_view text,
            float font_px, Rgba color = kInk, TextAlign align = TextAlign::Center);
// The largest font size up to `font_px` at which `text` fits `box` (measured by the backend).
float fitting_font(Engine& e, std::string_view text, float font_px, Vec2 box);
// A picture button with a caption fitted inside it.
Button& button(Engine& e, std::string_view name, GameObject& parent, Vec2 pos, Vec2 size, std::string_view picture,
               std::string_view caption, float font_px, Rgba color = kCream);
// A round orange button with a white icon on it.
Button& icon_button(Engine& e, std::string_view name, GameObject& parent, Vec2 pos, float size, std::string_view icon);
// The red round close button.
Button& close_button(Engine& e, std::string_view name, GameObject& parent, Vec2 pos);
// Makes `b` the button the back key presses while its panel is on top; returns it.
Button& closes_on_back(Button& b);
// A dark pill with an icon and a count; returns the count's label.
Label& balance(Engine& e, std::string_view name, GameObject& parent, Vec2 pos, std::string_view icon);
// A ribbon heading with a fitted title.
Label& ribbon(Engine& e, std::string_view name, GameObject& parent, Vec2 pos, Vec2 size, std::string_view title);
// A pop-in scale tween on `o`, played each time the tween is reset and played forward.
Tween& pop_in(GameObject& o);

}  // namespace sk::menu_style
