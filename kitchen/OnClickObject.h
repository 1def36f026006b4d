#pragma once
// Runs its callbacks, in order, when the player touches its object (the stock boxes and the
// dustbin call their stand's operations this way).
#include <functional>
#include <vector>

#include "platform/component.h"

namespace sk {

class OnClickObject final : public Component {
public:
    std::vector<std::function<void()>> onClick;

    void on_touch_down() override;
};

}  // namespace sk
