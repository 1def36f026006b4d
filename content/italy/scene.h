#pragma once
// The Italy pizza day, "Italy_Scene" (scene 3): the street, the customers, the stand, the HUD, the
// level state with the day targets and the level's sound bank, wired to one another.
#include "core/BalanceData.h"

namespace sk {

class Engine;

inline constexpr int kItalySceneNumber = 3;
inline constexpr const char* kItalySceneName = "Italy_Scene";

// Registers "Italy_Scene" as scene 3 with its own copy of `balance`.
void register_italy_scene(Engine& e, BalanceData balance);

}  // namespace sk
