#pragma once
// A button that takes no presses (the next level after a failed day, a reward already doubled, a
// special item already owned) turns grey, so it does not invite a press that does nothing.
#include <string_view>

#include "platform/ui.h"

namespace sk {

// Greys `b` (its picture and its "Text" caption) whenever it is not interactable.
void grey_when_locked(Button& b, std::string_view greyPicture = "hud/button-grey");

}  // namespace sk
