#pragma once
// Switching an object's animation player on and off. An enabled player plays the object's own
// clip from its start; a disabled one rests.
#include <string_view>

namespace sk {

class GameObject;

// Enables the object's Animator and plays `clip` from the start (nothing without an Animator).
void enable_animation(GameObject& o, std::string_view clip);
// Stops and disables the object's Animator.
void disable_animation(GameObject& o);

// A one-shot bounce of the level buttons as they come in: up to 1.18 times the size and back
// in 0.35 seconds, then at rest. Registered as "levelpop".
inline constexpr std::string_view kLevelPopClip = "levelpop";
// A pointing hand on the screen canvas, bobbing 28 pixels. Registered as "pointing_canvas".
inline constexpr std::string_view kCanvasPointingClip = "pointing_canvas";
void register_effect_clips();

}  // namespace sk
