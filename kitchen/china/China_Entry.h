#pragma once
// The noodle stand as the list of stands knows it (core/StandRegistry.h): the China days 11 to 20.
#include "core/StandRegistry.h"

namespace sk {

const StandEntry& china_stand_entry();

}  // namespace sk
