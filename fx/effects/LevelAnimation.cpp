/*
 * Runs the buttons' pop as a staggered task on each enable and rests their animators on disable.
 * The constructor registers the clips, ahead of the task that plays one by name.
 */
#include "fx/effects/LevelAnimation.h"

#include "fx/effects/AnimationPlayer.h"

namespace sk {

LevelAnimation::LevelAnimation() { register_effect_clips(); }

std::array<Ref<GameObject>*, 10> LevelAnimation::levels() {
    return {&level1, &level2, &level3, &level4, &level5, &level6, &level7, &level8, &level9, &level10};
}

void LevelAnimation::on_enable() { start_task("StartButtons", StartButtons()); }

void LevelAnimation::on_disable() {
    for (Ref<GameObject>* level : levels())
        if (*level) disable_animation(**level);
}

Task LevelAnimation::StartButtons() {
    for (Ref<GameObject>* level : levels()) {
        if (*level) enable_animation(**level, kLevelPopClip);
        // An empty slot still takes its wait, so the others keep their beat: the fourth button
        // starts after about 0.3 seconds.
        co_await wait_seconds(timervalue);
    }
}

}  // namespace sk
