#pragma once
// Keeps an object's world size between two bounds, once, when it first becomes active.
#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class ReScale final : public Component {
public:
    Ref<GameObject> myParent;
    float myMaxScale = 1;
    float myMinScale = 1;

    void start() override;
};

}  // namespace sk
