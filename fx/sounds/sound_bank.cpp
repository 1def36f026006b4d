/*
 * Makes the whole bank up front in the constructor, so later calls only look up an id and hand it
 * to the device.
 */
#include "fx/sounds/sound_bank.h"

#include <chrono>

#include <spdlog/spdlog.h>

#include "fx/sounds/sound_library.h"

namespace sk {

SoundBank::SoundBank(AudioDevice& device, int sample_rate) : device_(device) {
    const auto begin = std::chrono::steady_clock::now();
    for (std::string_view name : sound_names()) {
        const auto samples = synthesize(name, sample_rate);
        const ClipId id = device_.load_clip(name, samples, sample_rate);
        // Failed clips stay out of the map, so clip() gives kNoClip for them just as for unknown
        // names, and size() counts only loaded sounds.
        if (id == kNoClip) {
            spdlog::warn("sound '{}' is missing from the bank", name);
            continue;
        }
        clips_.emplace(std::string(name), id);
    }
    build_seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    spdlog::debug("sound bank: {} sounds made in {:.1f} ms", clips_.size(), build_seconds_ * 1000.0);
}

// The map's transparent comparator lets a string_view be looked up without building a std::string.
ClipId SoundBank::clip(std::string_view name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? kNoClip : it->second;
}

VoiceId SoundBank::play(std::string_view name, bool loop, float volume) {
    return device_.play(clip(name), loop, volume);
}

}  // namespace sk
