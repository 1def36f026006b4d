/*
 * Turns a picture name and a world placement into one Picture draw command. resolve() looks the
 * name up in the backend and keeps the id and natural size, so draw() does no lookup by name.
 */
#include "platform/sprite_renderer.h"

#include <algorithm>

#include "platform/engine.h"

namespace sk {

namespace {
// Picture names ("customers/board-hotdog-yellow") stay well under this: with room for the longest,
// changing a sprite's picture never reallocates its name.
constexpr std::size_t kNameRoom = 48;
}  // namespace

void SpriteRenderer::attached() {
    name_.reserve(std::max(kNameRoom, name_.size()));
    resolve();
}

void SpriteRenderer::set_picture(std::string_view name) {
    // A known name that already has its picture costs nothing; one still at -1 is looked up again.
    if (name == name_ && picture_ >= 0) return;
    name_ = name;
    resolve();
}

void SpriteRenderer::resolve() {
    if (name_.empty()) {
        picture_ = -1;
        return;
    }
    picture_ = engine().backend().picture(name_);
    const PictureInfo info = engine().backend().picture_info(picture_);
    // A 250 x 80 picture becomes 2.5 x 0.8 world units.
    natural_ = {info.width / 100.0f, info.height / 100.0f};
}

// One positive side is enough for `size` to be used as it stands.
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
    // Sizes stay positive and mirroring moves to the flip flags: width 1.5 at scale -2 with 100
    // pixels a unit gives 300.
    cmd.w = std::abs(s.x * w.scale.x) * k;
    cmd.h = std::abs(s.y * w.scale.y) * k;
    cmd.rotation = w.rotation;
    cmd.color = color;
    cmd.color.a *= alpha;
    cmd.picture = picture_;
    // A set flip and a negative scale cancel each other out.
    cmd.flip_x = flip_x != (w.scale.x < 0);
    cmd.flip_y = flip_y != (w.scale.y < 0);
    out.emit(cmd, order, w.position.z);
}

}  // namespace sk
