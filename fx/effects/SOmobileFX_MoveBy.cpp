#include "fx/effects/SOmobileFX_MoveBy.h"

#include <cmath>

#include "platform/engine.h"

namespace sk {

void SOmobileFX_MoveBy::update() {
    if (!singleTransform) return;
    GameObject& o = *singleTransform;
    const float dt = engine().time().delta;
    // Along its own axes: the step turns with the object.
    const float r = o.world().rotation * 3.14159265f / 180.0f;
    const float dx = moveby_x * dt, dy = moveby_y * dt;
    const Vec3 step{dx * std::cos(r) - dy * std::sin(r), dx * std::sin(r) + dy * std::cos(r), moveby_z * dt};
    o.set_position(o.position() + step);
}

}  // namespace sk
