/*
 * Builds canvas objects in layers: a root holds the drawing order, each element below it holds a
 * position and size, and pictures, labels and buttons are components added to an element.
 * make_button chains these helpers.
 */
#include "content/canvas.h"

#include "core/FreshPanelGuard.h"

namespace sk {

GameObject& make_canvas(Engine& e, std::string_view name, int order) {
    GameObject& c = e.create(std::string(name));
    c.canvas_root = true;
    c.canvas_order = order;
    return c;
}

GameObject& make_element(Engine& e, std::string_view name, GameObject& parent, Vec2 pos, Vec2 size) {
    GameObject& o = e.create(std::string(name), &parent);
    o.set_local_position({pos.x, pos.y, 0});
    o.add<RectTransform>().size = size;
    return o;
}

Image& add_image(GameObject& o, std::string_view picture, Rgba color) {
    Image& img = o.add<Image>();
    img.color = color;
    // With an empty name the Image is still added and coloured, but no picture is set.
    if (!picture.empty()) img.set_picture(picture);
    return img;
}

Label& add_label(GameObject& o, std::string_view text, float font_px, Rgba color) {
    Label& l = o.add<Label>();
    l.set_text(text);
    l.font_px = font_px;
    l.color = color;
    return l;
}

Button& make_button(Engine& e, std::string_view name, GameObject& parent, Vec2 pos, Vec2 size,
                    std::string_view picture, std::string_view text, float font_px) {
    GameObject& o = make_element(e, name, parent, pos, size);
    add_image(o, picture);
    o.get<RectTransform>()->raycast_target = true;
    Button& b = o.add<Button>();
    if (!text.empty()) {
        // The label is a child as large as the button, raised by 4 pixels.
        GameObject& t = make_element(e, "Text", o, {0, 4}, size);
        add_label(t, text, font_px);
    }
    return b;
}

// Call this once the panel's contents are built, so that the shield is its newest child.
void guard_fresh_panel(Engine& e, GameObject& panel) {
    GameObject& shield = make_element(e, "TouchGuard", panel, {0, 0}, {6000, 4000});
    shield.get<RectTransform>()->raycast_target = true;
    shield.set_active(false);
    FreshPanelGuard& guard = panel.add<FreshPanelGuard>();
    guard.shield = &shield;
    // A panel already showing is armed here, as its showing has already happened.
    if (panel.active_in_hierarchy()) guard.Arm();
}

}  // namespace sk
