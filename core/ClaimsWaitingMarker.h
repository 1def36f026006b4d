#pragma once
// Shows a marker while achievement rewards wait to be claimed ("claimvalue" above 0): on the
// end-of-day panel's achievements button, so a player sees there is something to take.
#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class ClaimsWaitingMarker final : public Component {
public:
    Ref<GameObject> marker;

    void on_enable() override { update(); }  // right as the end-of-day panel appears
    void update() override;
};

}  // namespace sk
