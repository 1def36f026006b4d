/*
 * Copies the target's world position onto its own object; without a target it stays put.
 */
#include "fx/effects/MoveToWorldPos.h"

#include "platform/game_object.h"

namespace sk {

void MoveToWorldPos::MoveToTargetPos() {
    if (!targetTransform) return;
    targetPos = targetTransform->position();
    game_object().set_position(targetPos);
}

}  // namespace sk
