/*
 * Slides an object sideways out of the guide arrow's box and back to the position stored at start.
 */
#include "specials/ClearOfGuideArrow.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace sk {

void ClearOfGuideArrow::start() { home_ = game_object().position(); }

bool ClearOfGuideArrow::overlaps_arrow(float x) const {
    const Vec3 tip = arrow->position();
    const Vec2 c{tip.x + arrowOffset.x, tip.y + arrowOffset.y};
    // Tested at the home height, with touching edges not counted as overlap.
    return std::abs(c.x - x) < arrowHalf.x + half.x && std::abs(c.y - home_.y) < arrowHalf.y + half.y;
}

void ClearOfGuideArrow::update() {
    float want = home_.x;
    if (arrow && arrow->active_in_hierarchy() && overlaps_arrow(home_.x)) {
        const float tipX = arrow->position().x + arrowOffset.x;
        const float aside = arrowHalf.x + half.x + gap;
        // With tipX 0.2, home 0 and aside 1.55, first is -1.35 and second 1.75.
        const float first = tipX >= home_.x ? tipX - aside : tipX + aside;
        const float second = tipX >= home_.x ? tipX + aside : tipX - aside;
        want = std::clamp(first, -maxX, maxX);
        // Clamping to maxX can push the spot back under the arrow; then the other side is tried.
        if (overlaps_arrow(want)) want = std::clamp(second, -maxX, maxX);
    }
    GameObject& o = game_object();
    const Vec3 p = o.position();
    if (p.x == want) return;
    const float step = speed * engine().time().unscaled_delta;
    // The last step lands exactly on want, so the equality test above can stop the movement.
    const float x = std::abs(want - p.x) <= step ? want : p.x + std::copysign(step, want - p.x);
    o.set_position({x, p.y, p.z});
}

}  // namespace sk
