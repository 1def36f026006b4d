#pragma once
// The counter bell: a touch calls the next customer at once (when a place is free, the day runs,
// the bell has rested and the guided start is over) and rings every time, also when nobody can
// come. The ring is the bell object's own sound source.
#include "platform/component.h"

namespace sk {

class PressBell final : public Component {
public:
    void on_touch_down() override;
};

}  // namespace sk
