#pragma once
// The burger stand as the list of stands knows it (core/StandRegistry.h): the Australia days 31 to 40.
#include "core/StandRegistry.h"

namespace sk {

const StandEntry& aus_stand_entry();

}  // namespace sk
