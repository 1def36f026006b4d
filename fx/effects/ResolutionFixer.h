#pragma once
// Scales an object so that it spans the distance between four marker objects on the screen.
#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class ResolutionFixer final : public Component {
public:
    float myScaleX = 1, myScaleY = 1, myX = 0, myY = 0;
    Ref<GameObject> left, right, up, down;

    void awake() override;
};

}  // namespace sk
