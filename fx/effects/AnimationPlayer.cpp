/*
 * Defines two pose curves as functions of time, registers them by name, and restarts or rests an
 * object's Animator.
 */
#include "fx/effects/AnimationPlayer.h"

#include <cmath>

#include "platform/animator.h"
#include "platform/game_object.h"

namespace sk {

namespace {

ClipPose level_pop(float t) {
    constexpr float kLength = 0.35f;
    if (t >= kLength) return {};
    // Half a sine wave: at 0.175 seconds the sine is 1 and the scale 1.18, and by 0.35 it is back
    // at 1.
    return {{}, 0, 1 + 0.18f * std::sin(3.14159265f * t / kLength), 1};
}

// abs folds the 1.2 Hz sine, so the hand bobs 2.4 times a second, to the negative y side only.
ClipPose canvas_pointing(float t) { return {{0, -28 * std::abs(std::sin(t * 6.2831853f * 1.2f)), 0}, 0, 1, 1}; }

}  // namespace

void register_effect_clips() {
    register_animation_clip(kLevelPopClip, level_pop);
    register_animation_clip(kCanvasPointingClip, canvas_pointing);
}

void enable_animation(GameObject& o, std::string_view clip) {
    auto* a = o.get<Animator>();
    if (!a) return;
    a->set_enabled(true);
    a->stop();
    a->play(clip);
}

void disable_animation(GameObject& o) {
    auto* a = o.get<Animator>();
    if (!a) return;
    a->stop();
    a->set_enabled(false);
}

}  // namespace sk
