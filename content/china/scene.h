#pragma once
// The China noodle day, "ChinaScene" (scene 2): the street, the customers, the stand, the HUD, the
// level state with the day targets and the level's sound bank, wired to one another.
#include "core/BalanceData.h"

namespace sk {

class Engine;

inline constexpr int kChinaSceneNumber = 2;
inline constexpr const char* kChinaSceneName = "ChinaScene";

// Registers "ChinaScene" as scene 2 with its own copy of `balance`.
void register_china_scene(Engine& e, BalanceData balance);

}  // namespace sk
