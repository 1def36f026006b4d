#pragma once
// A small popup of the upgrades hub that its close button hides.
#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class DecativeUpgradepopup final : public Component {
public:
    Ref<GameObject> panel;  // what closing hides

    void Close() {
        if (panel) panel->set_active(false);
    }
};

}  // namespace sk
