#pragma once
// Turns its object about the world's vertical axis at 5 degrees a second.
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"

namespace sk {

class GroundRotate final : public Component {
public:
    Ref<GameObject> localTransform;  // its own object, filled at start

    static constexpr float kDegreesPerSecond = 5;
    void start() override;
    void update() override;
};

}  // namespace sk
