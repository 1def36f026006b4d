#pragma once
// Moves an object at a steady speed along its own axes.
#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class SOmobileFX_MoveBy final : public Component {
public:
    Ref<GameObject> singleTransform;
    float moveby_x = 0, moveby_y = 0, moveby_z = 0;  // units per second

    void update() override;
};

}  // namespace sk
