#pragma once
// Loading the game's sounds into the engine: the whole bank at start, the long music loops when
// a scene first asks for them.
#include <cstddef>
#include <string_view>

#include "platform/engine.h"

namespace sk {

// Makes every sound of the bank, loads it into the engine's audio device and registers its
// name, so sound sources find it. Call once per engine. Returns the number of sounds loaded.
std::size_t load_game_sounds(Engine& e);

// The clip of a tune or of the street ambience, made and registered under its name the first
// time it is asked for; kNoClip for a name that is neither. A silent device keeps only lengths,
// so for it the loop is silence of the right length and nothing is synthesised.
ClipId load_music(Engine& e, std::string_view name);

}  // namespace sk
