#pragma once
// Holds the loading screen that covers a change of scene. The screen outlives the menu only
// while it is loading: left idle, it goes with the menu.
#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class AllScence final : public Component {
public:
    Ref<GameObject> loader;

    static inline Ref<AllScence> _instance;

    void awake() override;
    void on_destroy() override;

    static void reset_shared() { _instance.reset(); }
};

}  // namespace sk
