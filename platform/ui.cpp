/*
 * Turns interface elements into draw commands and handles presses on buttons. The draw methods
 * take the placement and alpha they are given, let box_cmd work out the screen box, then set kind,
 * colour and content before emitting. A button press runs from touch down, which shrinks the
 * object, to touch up, which restores it and calls click() if the pointer is still inside.
 */
#include "platform/ui.h"

#include <algorithm>

#include "platform/engine.h"

namespace sk {

Vec2 element_size(const GameObject& o) {
    if (auto* rt = o.get<RectTransform>()) return rt->size;
    return {100, 100};
}

namespace {

// Scale may be negative on a mirrored object, so its absolute value is used: width 100 at scale
// -0.5 with 2 pixels per unit gives 100 pixels, not -100.
DrawCmd box_cmd(DrawEmitter& out, const Placement& w, Vec2 size) {
    DrawCmd cmd;
    const Vec2 c = out.to_screen(w.position);
    const float k = out.pixels_per_unit();
    cmd.cx = c.x;
    cmd.cy = c.y;
    cmd.w = std::abs(size.x * w.scale.x) * k;
    cmd.h = std::abs(size.y * w.scale.y) * k;
    cmd.rotation = w.rotation;
    return cmd;
}

}  // namespace

void Image::set_picture(std::string_view name) {
    // The same name is skipped only once it has a picture; a name that gave a negative id is
    // looked up again.
    if (name == name_ && picture_ >= 0) return;
    name_ = name;
    picture_ = name.empty() ? -1 : engine().backend().picture(name);
}

void Image::draw(DrawEmitter& out, const Placement& w, float alpha) {
    if (color.a * alpha <= 0) return;
    DrawCmd cmd = box_cmd(out, w, element_size(game_object()));
    cmd.kind = picture_ >= 0 ? DrawCmd::Kind::Picture : DrawCmd::Kind::Rect;
    cmd.picture = picture_;
    cmd.color = color;
    cmd.color.a *= alpha;
    cmd.fill = fill;
    cmd.fill_amount = std::clamp(fill_amount, 0.0f, 1.0f);
    out.emit(cmd, 0, w.position.z);
}

void Label::draw(DrawEmitter& out, const Placement& w, float alpha) {
    const std::string& shown = text_.shown();
    if (shown.empty() || color.a * alpha <= 0) return;
    DrawCmd cmd = box_cmd(out, w, element_size(game_object()));
    cmd.kind = DrawCmd::Kind::Text;
    // The command holds a pointer to the component's own string, not a copy.
    cmd.text = &shown;
    cmd.font_px = font_px * std::abs(w.scale.y);
    cmd.align = align;
    cmd.color = color;
    cmd.color.a *= alpha;
    out.emit(cmd, 0, w.position.z);
}

void WorldText::draw(DrawEmitter& out, const Placement& w, float alpha) {
    const std::string& shown = text_.shown();
    if (shown.empty() || color.a * alpha <= 0) return;
    // Without a wrapping width the box grows with the byte count, not the character count: "1200"
    // at height 0.4 gives 1.6 units, and a three-byte character counts as three.
    const float width = box_width > 0 ? box_width : height * std::max<std::size_t>(shown.size(), 1);
    DrawCmd cmd = box_cmd(out, w, {width, height * 1.4f});
    cmd.kind = DrawCmd::Kind::Text;
    cmd.text = &shown;
    cmd.font_px = height * std::abs(w.scale.y) * out.pixels_per_unit();
    cmd.align = align;
    cmd.color = color;
    cmd.color.a *= alpha;
    out.emit(cmd, order, w.position.z);
}

// Ids start at 1 and are not reused, even after remove_all_clicks, so an old id cannot remove a
// newer handler.
int Button::add_click(Handler h) {
    handlers_.push_back({next_id_, std::make_shared<Handler>(std::move(h))});
    return next_id_++;
}

void Button::remove_click(int id) {
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
}

void Button::remove_all_clicks() { handlers_.clear(); }

void Button::click() {
    if (!interactable) return;
    if (on_any_click) on_any_click(*this);
    // Handlers may add or remove handlers, or destroy the button: walk a copy of the list;
    // the handlers themselves are shared, so their state is the one kept by the button.
    const std::vector<Entry> run = handlers_;
    // A handler removed during this pass still runs in it, and one added waits for the next click.
    for (const auto& e : run)
        if (e.fn && *e.fn) (*e.fn)();
}

void Button::awake() {
    if (auto* rt = game_object().get<RectTransform>()) rt->raycast_target = true;
}

void Button::on_touch_down() {
    if (!interactable) return;
    held_ = true;
    // Kept at press time, so release restores whatever scale the object had.
    rest_scale_ = game_object().local_scale();
    game_object().set_local_scale(rest_scale_ * pressed_scale);
}

void Button::on_touch_up() {
    if (!held_) return;
    held_ = false;
    // Restored before click(), whose handlers may destroy the button.
    game_object().set_local_scale(rest_scale_);
    const Vec2 p = engine().input().pointer_screen();
    auto* rt = game_object().get<RectTransform>();
    if (rt && rt->canvas_box().contains(Camera::screen_to_canvas(p).xy())) click();
}

// Ends a press cut short by disabling; with held_ cleared, a later touch up does nothing.
void Button::on_disable() {
    if (!held_) return;
    held_ = false;
    game_object().set_local_scale(rest_scale_);
}

float Slider::normalized() const {
    // An empty or reversed range would divide by zero or flip the bar, so it counts as 0. From 10
    // to 20, a value of 15 gives 0.5 and 25 gives 1.
    if (max_value <= min_value) return 0;
    return std::clamp((value - min_value) / (max_value - min_value), 0.0f, 1.0f);
}

void Slider::draw(DrawEmitter& out, const Placement& w, float alpha) {
    const Vec2 size = element_size(game_object());
    DrawCmd back = box_cmd(out, w, size);
    back.kind = DrawCmd::Kind::Rect;
    back.color = background;
    back.color.a *= alpha;
    out.emit(back, 0, w.position.z);
    // Shares the background's box, but takes a fresh colour so that the background's alpha is not
    // carried over.
    DrawCmd fill = back;
    fill.color = fill_color;
    fill.color.a *= alpha;
    fill.fill = FillMethod::Horizontal;
    fill.fill_amount = normalized();
    out.emit(fill, 0, w.position.z);
}

}  // namespace sk
