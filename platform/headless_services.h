#pragma once
// The services of a game that runs with no window, no sound card and no progress file: the
// headless backend (offscreen drawing on request), a silent audio device and a store in memory.
// Tests, the balance tool and the benchmarks start their engines from these and add what they
// need (a host, a clock).
#include <cstdint>

#include "platform/engine.h"

namespace sk {

EngineServices headless_services(std::uint64_t seed);

}  // namespace sk
