/*
 * Builds the level's sound bank, with one child object and audio source per entry of the field
 * table, then adds the scene music.
 */
#include "fx/LevelSoundsBuilder.h"

#include <string>

#include "fx/SceneMusic.h"
#include "fx/sounds/sound_library.h"

namespace sk {

LevelSoundManager& add_level_sounds(Engine& e, GameObject* parent) {
    Engine::BuildScope scope(e);
    GameObject& root = e.create("LevelSoundManager", parent);
    auto& bank = root.add<LevelSoundManager>();
    for (const auto& f : LevelSoundManager::source_fields()) {
        GameObject& o = e.create(std::string(f.name), &root);
        // Assigns through the member pointer, so the entry for bell fills bank.bell.
        bank.*f.field = &o.add<AudioSource>(f.name, sound_loops(f.name));
    }
    add_scene_music(e);
    return bank;
}

}  // namespace sk
