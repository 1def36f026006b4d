#pragma once
// The hot-dog stand as the list of stands knows it (core/StandRegistry.h): the US days 1 to 10.
#include "core/StandRegistry.h"

namespace sk {

const StandEntry& us_stand_entry();

}  // namespace sk
