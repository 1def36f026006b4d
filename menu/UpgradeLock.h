#pragma once
// A locked equipment spot on a stand (a grill or a plate not bought yet): touching it opens the
// upgrades hub over the day, which stops while the hub is open.
#include "platform/component.h"

namespace sk {

class UpgradeLock final : public Component {
public:
    void on_touch_down() override;
};

}  // namespace sk
