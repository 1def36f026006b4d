#include "platform/sprite_renderer.h"

#include "platform/engine.h"

namespace sk {

void SpriteRenderer::awake() {
    if (!pending_.empty() && name_.empty()) set_picture(pending_);
}

void SpriteRenderer::set_picture(std::string_view name) {
    if (name == name_ && picture_ >= 0) return;
    name_ = name;
    if (name.empty()) {
        picture_ = -1;
        return;
    }
    picture_ = engine().backend().picture(name);
    const PictureInfo info = engine().backend().picture_info(picture_);
    natural_ = {info.width / 100.0f, info.height / 100.0f};
}

Vec2 SpriteRenderer::drawn_size() const { return (size.x > 0 || size.y > 0) ? size : natural_; }

void SpriteRenderer::draw(DrawEmitter& out, const Placement& w, float alpha) {
    if (picture_ < 0 || color.a * alpha <= 0) return;
    const Vec2 s = drawn_size();
    const float k = out.pixels_per_unit();
    DrawCmd cmd;
    cmd.kind = DrawCmd::Kind::Picture;
    const Vec2 c = out.to_screen(w.position);
    cmd.cx = c.x;
    cmd.cy = c.y;
    cmd.w = std::abs(s.x * w.scale.x) * k;
    cmd.h = std::abs(s.y * w.scale.y) * k;
    cmd.rotation = w.rotation;
    cmd.color = color;
    cmd.color.a *= alpha;
    cmd.picture = picture_;
    cmd.flip_x = flip_x != (w.scale.x < 0);
    cmd.flip_y = flip_y != (w.scale.y < 0);
    out.emit(cmd, order, w.position.z);
}

}  // namespace sk
