#pragma once
// The US hot-dog day, "US_Scene" (scene 1): the street, the customers, the stand, the HUD, the
// level state with the day targets and the level's sound bank, wired to one another.
#include "core/BalanceData.h"

namespace sk {

class Engine;

inline constexpr int kUsSceneNumber = 1;
inline constexpr const char* kUsSceneName = "US_Scene";

// Registers "US_Scene" as scene 1 with its own copy of `balance`.
void register_us_scene(Engine& e, BalanceData balance);

}  // namespace sk
