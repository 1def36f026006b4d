#pragma once
// The end of a fly-out: the other object's animation plays and this one goes 2 seconds later.
#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class SOMobileFXFlyOutGUI final : public Component {
public:
    Ref<GameObject> animatedObject;
    std::string clip = "pulse";  // the animation animatedObject plays

    static constexpr double kRemoveAfterSeconds = 2.0;
    void FlyOutEnded();
};

}  // namespace sk
