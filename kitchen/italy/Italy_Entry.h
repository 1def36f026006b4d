#pragma once
// The pizza stand as the list of stands knows it (core/StandRegistry.h): the Italy days 21 to 30.
#include "core/StandRegistry.h"

namespace sk {

const StandEntry& italy_stand_entry();

}  // namespace sk
