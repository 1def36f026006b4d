#pragma once
// Runs its callbacks, in order, when the player touches its object (the stock boxes and the
// dustbin call their stand's operations this way).
#include <deque>
#include <functional>

#include "platform/component.h"

namespace sk {

class OnClickObject final : public Component {
public:
    // A deque: a callback that adds callbacks never moves the one that is running.
    std::deque<std::function<void()>> onClick;

    void on_touch_down() override;
};

}  // namespace sk
