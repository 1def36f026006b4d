#pragma once
// A banner that types its text letter by letter, as the HUD starts it: the day-start banner and
// the goal banner. The special items' typewriter implements it.
#include "platform/component.h"

namespace sk {

class TypedBanner : public Component {
public:
    // Starts typing; `hideWhenDone`, when given, is the picture hidden once the text is typed.
    virtual void StartTyping(GameObject* hideWhenDone) = 0;
};

}  // namespace sk
