/*
 * Plays the clip if the other object has an Animator, and schedules its own removal either way.
 */
#include "fx/effects/SOMobileFXFlyOutGUI.h"

#include "platform/animator.h"
#include "platform/engine.h"

namespace sk {

void SOMobileFXFlyOutGUI::FlyOutEnded() {
    if (animatedObject)
        if (auto* a = animatedObject->get<Animator>()) a->play(clip);
    engine().destroy(game_object(), kRemoveAfterSeconds);
}

}  // namespace sk
