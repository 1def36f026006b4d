#pragma once
// Turns its object about the screen axis at 40 degrees a second.
#include "platform/component.h"

namespace sk {

class RotateSelection final : public Component {
public:
    static constexpr float kDegreesPerSecond = 40;
    void update() override;
};

}  // namespace sk
