/*
 * Makes clips from named sounds and registers them with the engine: the bank's in one pass, music
 * one tune at a time on request.
 */
#include "fx/GameSounds.h"

#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "fx/sounds/music_library.h"
#include "fx/sounds/sound_bank.h"
#include "fx/sounds/sound_library.h"

namespace sk {

std::size_t load_game_sounds(Engine& e) {
    // The clips stay in the device after the bank that made them is gone.
    const SoundBank bank(e.audio());
    std::size_t loaded = 0;
    for (std::string_view name : sound_names()) {
        const ClipId id = bank.clip(name);
        // A name without a clip is left out of the count too.
        if (id == kNoClip) continue;
        e.register_clip(std::string(name), id);
        ++loaded;
    }
    spdlog::debug("{} of {} game sounds loaded", loaded, sound_names().size());
    return loaded;
}

ClipId load_music(Engine& e, std::string_view name) {
    // A tune already registered is returned at once, so repeated requests neither synthesise nor
    // load it again.
    if (const ClipId known = e.clip(name); known != kNoClip) return known;
    const double seconds = music_seconds(name);
    if (seconds <= 0.0) return kNoClip;
    AudioDevice& audio = e.audio();
    const std::vector<std::int16_t> samples =
        audio.silent() ? std::vector<std::int16_t>(static_cast<std::size_t>(seconds * kSoundSampleRate), 0)
                       : synthesize_music(name, kSoundSampleRate);
    const ClipId id = audio.load_clip(name, samples, kSoundSampleRate);
    // A failed load is not registered, so the next request for the name tries again.
    if (id != kNoClip) e.register_clip(std::string(name), id);
    return id;
}

}  // namespace sk
