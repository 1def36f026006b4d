/*
 * Adds speed times frame time to the local angles: 90 degrees a second over a 0.1 second frame
 * adds 9.
 */
#include "fx/effects/SOmobileFX_Rotate.h"

#include "platform/engine.h"

namespace sk {

void SOmobileFX_Rotate::update() {
    if (!singleTransform) return;
    const float dt = engine().time().delta;
    singleTransform->set_local_euler(singleTransform->local_euler() +
                                     Vec3{rotation_x * dt, rotation_y * dt, rotation_z * dt});
}

}  // namespace sk
