#pragma once
// Builds a level's sound bank object: one child per named source, each playing the bank's
// sound of its own name (looping where that sound is made to loop). The scene also gets the
// background music its name picks (fx/SceneMusic.h): a stand registered under a name that
// fx/sounds/music_library.cpp knows plays its tune and the street with nothing more to do.
#include "fx/LevelSoundManager.h"
#include "platform/engine.h"

namespace sk {

LevelSoundManager& add_level_sounds(Engine& e, GameObject* parent = nullptr);

}  // namespace sk
