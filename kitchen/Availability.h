#pragma once
// A slot on a stand (grill place, plate, coke place, fries place, bun): whether it is free, and
// its index into the stand's parallel lists. It has no behaviour of its own.
#include <cstdint>

#include "platform/component.h"

namespace sk {

class Availability final : public Component {
public:
    bool available = true;  // free: nothing stands on it
    std::int32_t myPositionInArray = 0;
};

}  // namespace sk
