/*
 * Assembles the stand's HUD and holds helpers for labels, buttons and full-screen covers. The
 * build makes the canvas, the world root and the UIManager, then passes the same StandHud to the
 * section builders in turn. Text is sized once, at build time, by measuring it against its
 * element's box.
 */
#include "content/stand/hud.h"

#include <spdlog/spdlog.h>

#include "content/stand/hud_parts.h"
#include "content/us/layout.h"
#include "core/UIManager.h"
#include "platform/engine.h"
#include "platform/rect_transform.h"

namespace sk {

namespace stand_hud {

// Tries font_px, then 2 px less each time: from 50 the last size measured is 14. After that, or
// when font_px is 12 or less, it warns and returns 12 unmeasured.
float fitting_font(Engine& e, std::string_view text, float font_px, Vec2 box) {
    const std::string s(text);
    for (float px = font_px; px > 12; px -= 2) {
        float w = 0, h = 0;
        e.backend().measure_text(s, px, box.x, w, h);
        if (w <= box.x && h <= box.y) return px;
    }
    spdlog::warn("text '{}' does not fit its {}x{} box", text, box.x, box.y);
    return 12;
}

// The size comes from `longest`, not `text`, so a counter starting at "0" keeps its font as digits
// are added.
Label& add_fitting_label(Engine& e, GameObject& o, std::string_view longest, std::string_view text, float font_px,
                         Rgba color) {
    const Vec2 box = o.get<RectTransform>() ? o.get<RectTransform>()->size : Vec2{100, 100};
    return add_label(o, text, fitting_font(e, longest, font_px, box), color);
}

// An empty caption returns before font_px is used.
Button& make_caption_button(Engine& e, std::string_view name, GameObject& parent, Vec2 pos, Vec2 size,
                            std::string_view picture, std::string_view caption, float font_px) {
    GameObject& o = make_element(e, name, parent, pos, size);
    add_image(o, picture);
    o.get<RectTransform>()->raycast_target = true;
    Button& b = o.add<Button>();
    if (caption.empty()) return b;
    GameObject& t = make_element(e, "Text", o, {0, 4}, {size.x - 40, size.y - 24});
    add_fitting_label(e, t, caption, caption, font_px, {1, 1, 1, 1});
    return b;
}

// Being a raycast target, the cover takes touches even where its colour is see-through.
GameObject& make_cover(Engine& e, std::string_view name, GameObject& parent, Rgba color) {
    GameObject& o = make_element(e, name, parent, {0, 0}, {1920, 1080});
    add_image(o, "", color);
    o.get<RectTransform>()->raycast_target = true;
    return o;
}

}  // namespace stand_hud

// The section builders dereference `hud.ui` and parent to `hud.canvas`, so both are set first.
StandHud build_stand_hud(Engine& e, const BalanceData& balance) {
    StandHud hud;
    hud.canvas = &make_canvas(e, "HUD", 10);
    hud.world = &e.create("HudWorld");
    hud.ui = &hud.canvas->add<UIManager>();
    hud.ui->starSprite = stand_layout::pic::kExpertStar;
    hud.ui->coinIncreaseSpeed = balance.us.coinIncreaseSpeed;
    stand_hud::build_counters(e, hud);
    stand_hud::build_banners(e, hud);
    stand_hud::build_notices(e, hud);
    stand_hud::build_end_panel(e, hud);
    stand_hud::build_tutorial_holders(e, hud);
    stand_hud::build_covering_panels(e, hud);  // last: they cover everything above
    return hud;
}

}  // namespace sk
