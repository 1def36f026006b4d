#pragma once
// Where a dragged item lands: on what lies under the finger when it lifts. The overlap tests run
// 50 times a second, so a quick drag crosses several places between two of them, and the last
// place its box touched is not always the one under the finger (nor is a place it crossed on the
// way). On release the item therefore asks again, at the finger.
#include <algorithm>
#include <array>
#include <cstddef>

#include "kitchen/Finger.h"
#include "platform/physics.h"

namespace sk {

// The finger went far enough from where it came down to carry the item: a drop, not a tap.
inline bool carried_by_finger(const Component& item, Vec3 touchPos) {
    return (finger_at_depth_of(item) - touchPos).length() > kDragStartDistance;
}

// Offers every collider under the finger, other than the item's own, to `takes` (which answers
// whether the item lands there), the one whose centre is nearest the finger first, until one
// takes it. Says whether one did.
template <class Takes>
bool drop_under_finger(Component& item, Takes&& takes) {
    constexpr std::size_t kMost = 16;  // more places never lie under one finger
    std::array<BoxCollider*, kMost> under{};
    std::size_t n = 0;
    const Vec3 finger = item.engine().input().pointer_world();
    const Vec2 at{finger.x, finger.y};
    const GameObject& self = item.game_object();
    item.engine().physics().for_each_at(at, [&](BoxCollider& c) {
        for (const GameObject* o = &c.game_object(); o; o = o->parent())
            if (o == &self) return;
        if (n < kMost) under[n++] = &c;
    });
    const auto far = [&](const BoxCollider* c) {
        const Rect r = c->world_box();
        const float dx = (r.xmin + r.xmax) / 2 - at.x, dy = (r.ymin + r.ymax) / 2 - at.y;
        return dx * dx + dy * dy;
    };
    std::sort(under.begin(), under.begin() + static_cast<std::ptrdiff_t>(n),
              [&](const BoxCollider* a, const BoxCollider* b) { return far(a) < far(b); });
    for (std::size_t i = 0; i < n; ++i)
        if (takes(*under[i])) return true;
    return false;
}

}  // namespace sk
