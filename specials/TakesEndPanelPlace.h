#pragma once
// An offer that comes while the end-of-day panel is up takes that panel's place: the panel goes
// while the offer is open, so none of its buttons lies under the offer's, and comes back when the
// offer closes (unless the level is being left or started again).
#include "platform/component.h"

namespace sk {

class TakesEndPanelPlace final : public Component {
public:
    void on_enable() override;
    void on_disable() override;
    bool took_place() const { return took_; }

private:
    bool took_ = false;
};

}  // namespace sk
