#pragma once
// The Australia burger day, "AustraliaScene" (scene 4): the street, the customers, the stand, the
// HUD, the level state with the day targets and the level's sound bank, wired to one another.
#include "core/BalanceData.h"

namespace sk {

class Engine;

inline constexpr int kAusSceneNumber = 4;
inline constexpr const char* kAusSceneName = "AustraliaScene";

// Registers "AustraliaScene" as scene 4 with its own copy of `balance`.
void register_aus_scene(Engine& e, BalanceData balance);

}  // namespace sk
