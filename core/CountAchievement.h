#pragma once
// The one call by which play counts towards the achievements: a stand calls it once for every
// item it serves (a hot dog, a coke, noodles, a pizza, a burger, fries), the customer for every
// customer served and every perfect service, the thief when it is caught.
#include <cstdint>

#include "core/Achievements.h"

namespace sk {

class Engine;

// One more of `what`: the lifetime counter is raised and stored (the level HUD keeps a copy);
// each of its achievements whose threshold the count has now reached, and that was not reached
// before, is stored as reached and waits to be claimed ("claimvalue"), and the HUD shows its
// achievement notice for a few seconds. Returns a bit per tier reached by this call (bit 0: the
// first tier), for the few counters that pay something extra on reaching.
unsigned CountAchievement(Engine& e, Statistic what);

}  // namespace sk
