#pragma once
// Follows another object's world position each frame.
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace sk {

class MoveToWorldPos final : public Component {
public:
    Ref<GameObject> targetTransform;
    Vec3 targetPos;

    void update() override { MoveToTargetPos(); }
    void MoveToTargetPos();
};

}  // namespace sk
