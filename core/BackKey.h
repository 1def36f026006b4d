#pragma once
// The device's back key (Escape on a desktop) closes what lies on top, the way phones behave: a
// panel's close button, the pause panel's continue, the exit panel's stay carry a `BackKeyButton`,
// and a back press presses the one drawn topmost. Only when none is shown does the scene's own
// back action run (the menu asks whether to exit, a day pauses).
#include "platform/component.h"

namespace sk {

class Button;
class Engine;

// Marks the button on the same object as the one the back key presses while it is shown.
class BackKeyButton final : public Component {};

// The shown, pressable back-key button drawn over all others, or none.
Button* topmost_back_button(Engine& e);

// Presses that button; says whether there was one.
bool press_back_button(Engine& e);

}  // namespace sk
