#include "specials/KeepOnScreen.h"

#include <algorithm>

#include "platform/game_object.h"

namespace sk {

void KeepOnScreen::update() {
    GameObject& o = game_object();
    // Someone else moved the bubble: that is the new place to aim at.
    if (!placed_ || !(o.local_position() == lastPlaced_)) aimed_ = o.local_position();
    o.set_local_position(aimed_);
    Vec3 p = o.position();
    const bool overPlaces = p.x >= lowestFromX && p.x <= lowestToX;  // where it aims, before sliding in
    const float maxX = std::max(0.0f, limit.x - halfSize.x), maxY = std::max(0.0f, limit.y - halfSize.y);
    p.x = std::clamp(p.x, -maxX, maxX);
    p.y = std::clamp(overPlaces ? std::max(p.y, lowestY) : p.y, -maxY, maxY);
    o.set_position(p);
    lastPlaced_ = o.local_position();
    placed_ = true;
}

}  // namespace sk
