#pragma once
// The world point under the finger, at the depth of the touched item (items keep their own z).
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace sk {

inline Vec3 finger_at_depth_of(const Component& item) {
    Vec3 p = item.engine().input().pointer_world();
    p.z = item.game_object().position().z;
    return p;
}

// How far the finger must move from the touch point before a drag moves the item.
inline constexpr float kDragStartDistance = 0.2f;

}  // namespace sk
