#pragma once
// The pieces of the US HUD builder, one file each: the in-play counters, the end-of-day panel, the
// covering panels (pause, loading bars, fade, notices) and the two tutorial holders.
#include <string_view>

#include "content/canvas.h"
#include "content/stand/hud.h"

namespace sk::stand_hud {

// House colours of the HUD.
inline constexpr Rgba kInk = rgb(0x4A2412);  // dark brown text on cream
inline constexpr Rgba kHeadingRed = rgb(0xC0392B);
inline constexpr Rgba kCream = rgb(0xFFF4DC);
inline constexpr Rgba kGoldText = rgb(0xFFD34D);
inline constexpr Rgba kDim = rgb(0x2B1408, 0.55f);  // behind covering panels

// Canvas pixels of a world point (the camera is 10 units tall on 1080 pixels, centred).
inline Vec3 canvas_of_world(Vec3 w) { return {w.x * 108.0f, w.y * 108.0f, 0}; }

// The largest font size up to `font_px` at which `text` fits the box (measured by the backend).
float fitting_font(Engine& e, std::string_view text, float font_px, Vec2 box);
// A label sized to fit its longest text.
Label& add_fitting_label(Engine& e, GameObject& o, std::string_view longest, std::string_view text, float font_px,
                         Rgba color);
// A picture button with a fitted caption.
Button& make_caption_button(Engine& e, std::string_view name, GameObject& parent, Vec2 pos, Vec2 size,
                            std::string_view picture, std::string_view caption, float font_px);
// A full-screen element that takes every touch, so the world beneath is covered.
GameObject& make_cover(Engine& e, std::string_view name, GameObject& parent, Rgba color);

void build_counters(Engine& e, StandHud& hud);
void build_banners(Engine& e, StandHud& hud);
void build_end_panel(Engine& e, StandHud& hud);
void build_covering_panels(Engine& e, StandHud& hud);
void build_notices(Engine& e, StandHud& hud);
void build_tutorial_holders(Engine& e, StandHud& hud);

}  // namespace sk::stand_hud
