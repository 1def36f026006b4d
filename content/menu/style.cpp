/*
 * Builds the shared pieces of the menu's pages on top of the basic element, image, label and
 * button makers. Captions pass through text, which asks fitting_font for a size and then creates
 * the label; button, ribbon and balance all rely on it. Covers and panels also catch touches, so
 * presses don't reach what lies beneath. The builders keep no state of their own: they return the
 * new object or component, and the caller wires it up. Fitting happens only at creation, so a
 * label whose text changes later keeps its first size.
 */
#include "content/menu/style.h"

#include <algorithm>

#include "core/BackKey.h"
#include "platform/tween.h"

namespace sk::menu_style {

GameObject& template_root(Engine& e, std::string_view name, GameObject* parent) {
    // 40 lies between the menu canvas at 0 and the loading screen at 50, so a template opened
    // without a parent covers the menu but not the loading screen.
    if (!parent) return make_canvas(e, name, 40);
    return make_element(e, name, *parent, {0, 0}, {kDesignWidth, kDesignHeight});
}

GameObject& cover(Engine& e, std::string_view name, GameObject& parent, Rgba color) {
    GameObject& o = make_element(e, name, parent, {0, 0}, {kDesignWidth, kDesignHeight});
    add_image(o, "", color);
    o.get<RectTransform>()->raycast_target = true;
    return o;
}

GameObject& panel(Engine& e, std::string_view name, GameObject& parent, Vec2 pos, Vec2 size) {
    GameObject& o = make_element(e, name, parent, pos, size);
    add_image(o, "hud/panel");
    o.get<RectTransform>()->raycast_target = true;
    return o;
}

float fitting_font(Engine& e, std::string_view t, float font_px, Vec2 box) {
    const std::string s(t);
    // Tries sizes in steps of 2 and takes the first that fits in both directions. From 48 it
    // measures 48, 46 and so on down to 14; if none fits, it returns 12 without measuring. Text
    // may therefore still overflow at 12, and a request below 12 also comes back as 12.
    for (float px = font_px; px > 12; px -= 2) {
        float w = 0, h = 0;
        e.backend().measure_text(s, px, box.x, w, h);
        if (w <= box.x && h <= box.y) return px;
    }
    return 12;
}

Label& text(Engine& e, std::string_view name, GameObject& parent, Vec2 pos, Vec2 size, std::string_view t,
            float font_px, Rgba color, TextAlign align) {
    GameObject& o = make_element(e, name, parent, pos, size);
    Label& l = add_label(o, t, fitting_font(e, t, font_px, size), color);
    l.align = align;
    return l;
}

Button& button(Engine& e, std::string_view name, GameObject& parent, Vec2 pos, Vec2 size, std::string_view picture,
               std::string_view caption, float font_px, Rgba color) {
    Button& b = make_button(e, name, parent, pos, size, picture, "", font_px);
    // The caption is a fitted label of its own, which is why make_button gets an empty one. A 320
    // by 112 button leaves it about 269 by 90.
    if (!caption.empty())
        text(e, "Text", b.game_object(), {0, 4}, {size.x * 0.84f, size.y * 0.8f}, caption, font_px, color);
    return b;
}

Button& icon_button(Engine& e, std::string_view name, GameObject& parent, Vec2 pos, float size, std::string_view icon) {
    Button& b = make_button(e, name, parent, pos, {size, size}, "hud/button-round", "", 0);
    GameObject& i = make_element(e, "Icon", b.game_object(), {0, 2}, {size * 0.56f, size * 0.56f});
    add_image(i, icon);
    return b;
}

Button& close_button(Engine& e, std::string_view name, GameObject& parent, Vec2 pos) {
    return closes_on_back(make_button(e, name, parent, pos, {110, 110}, "menu/button-close", "", 0));
}

Button& closes_on_back(Button& b) {
    // The check makes repeated calls harmless: a button gets at most one BackKeyButton.
    if (!b.game_object().get<BackKeyButton>()) b.game_object().add<BackKeyButton>();
    return b;
}

Label& balance(Engine& e, std::string_view name, GameObject& parent, Vec2 pos, std::string_view icon) {
    GameObject& pill = make_element(e, name, parent, pos, {300, 84});
    add_image(pill, "hud/frame");
    GameObject& i = make_element(e, "Icon", pill, {-128, 2}, {96, 96});
    add_image(i, icon);
    return text(e, "Count", pill, {26, 2}, {200, 64}, "0", 48, kCream);
}

Label& ribbon(Engine& e, std::string_view name, GameObject& parent, Vec2 pos, Vec2 size, std::string_view title) {
    GameObject& r = make_element(e, name, parent, pos, size);
    add_image(r, "hud/banner");
    return text(e, "Title", r, {0, 6}, {size.x * 0.7f, size.y * 0.62f}, title, 64, kCream);
}

// Only sets the tween up; the caller starts it or stores it for later. The Back ease overshoots
// full size a little before settling at 1.
Tween& pop_in(GameObject& o) {
    Tween& t = o.add<Tween>();
    t.kind = Tween::Kind::Scale;
    t.ease = Tween::Ease::Back;
    t.from = {0.6f, 0.6f, 1};
    t.to = {1, 1, 1};
    t.duration = 0.25f;
    return t;
}

}  // namespace sk::menu_style
