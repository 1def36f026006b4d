#pragma once
// A panel that comes up by itself (an offer, the end of the day) ignores touches for its first
// moment on screen: a tap the player had already begun for what was there before lands on the
// guard's blank shield, not on a button that has just appeared under the finger.
#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class FreshPanelGuard final : public Component {
public:
    static constexpr float kSeconds = 0.3f;  // real seconds, also while the day is stopped
    // A blank full-screen touch blocker, the panel's last child (drawn and hit-tested on top).
    Ref<GameObject> shield;

    void on_enable() override;
    // Raises the shield now (the builder calls it for a panel that is shown as it is built).
    void Arm();
    void update() override;
    bool guarding() const;

private:
    float shown_ = 0;
};

}  // namespace sk
