/*
 * Adds to the local y angle in proportion to the frame time, so the speed does not depend on the
 * frame rate.
 */
#include "fx/effects/GroundRotate.h"

#include "platform/engine.h"

namespace sk {

void GroundRotate::start() { localTransform = &game_object(); }

void GroundRotate::update() {
    GameObject* o = localTransform ? localTransform.get() : &game_object();
    Vec3 e = o->local_euler();
    e.y += kDegreesPerSecond * engine().time().delta;
    o->set_local_euler(e);
}

}  // namespace sk
