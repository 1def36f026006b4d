#include "fx/GameSounds.h"

#include <string>

#include <spdlog/spdlog.h>

#include "fx/sounds/sound_bank.h"
#include "fx/sounds/sound_library.h"

namespace sk {

std::size_t load_game_sounds(Engine& e) {
    // The clips stay in the device after the bank that made them is gone.
    const SoundBank bank(e.audio());
    std::size_t loaded = 0;
    for (std::string_view name : sound_names()) {
        const ClipId id = bank.clip(name);
        if (id == kNoClip) continue;
        e.register_clip(std::string(name), id);
        ++loaded;
    }
    spdlog::debug("{} of {} game sounds loaded", loaded, sound_names().size());
    return loaded;
}

}  // namespace sk
