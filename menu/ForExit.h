#pragma once
// Watches the device's back key in the menu: it closes the topmost panel or popup, and asks for
// the exit confirmation when none is open.
#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class ForExit final : public Component {
public:
    static inline Ref<ForExit> _instance;

    void awake() override;
    void update() override;

    static void reset_shared() { _instance.reset(); }
};

}  // namespace sk
