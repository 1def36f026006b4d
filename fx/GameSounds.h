#pragma once
// Loading the game's whole sound bank into the engine at start.
#include <cstddef>

#include "platform/engine.h"

namespace sk {

// Makes every sound of the bank, loads it into the engine's audio device and registers its
// name, so sound sources find it. Call once per engine. Returns the number of sounds loaded.
std::size_t load_game_sounds(Engine& e);

}  // namespace sk
