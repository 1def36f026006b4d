#pragma once
// Turns an object at a steady speed about its own axes.
#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class SOmobileFX_Rotate final : public Component {
public:
    Ref<GameObject> singleTransform;
    float rotation_x = 0, rotation_y = 0, rotation_z = 0;  // degrees per second

    void update() override;
};

}  // namespace sk
