/*
 * Advances the z angle by the frame time and sets the x and y angles to zero.
 */
#include "fx/effects/RotateSelection.h"

#include "platform/engine.h"

namespace sk {

void RotateSelection::update() {
    GameObject& o = game_object();
    o.set_local_euler({0, 0, o.local_rotation() + kDegreesPerSecond * engine().time().delta});
}

}  // namespace sk
