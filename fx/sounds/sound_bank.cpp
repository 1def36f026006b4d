/*
 * Fills the bank once, in the constructor, by walking the library's names and handing each sound's
 * samples to the device, which returns an id kept under that name. Later lookups and plays only
 * read that map, so no sound is made after construction.
 */
#include "fx/sounds/sound_bank.h"

#include <algorithm>
#include <chrono>
#include <span>
#include <vector>

#include <spdlog/spdlog.h>

#include "fx/sounds/sound_library.h"

namespace sk {

SoundBank::SoundBank(AudioDevice& device, int sample_rate) : device_(device) {
    const auto begin = std::chrono::steady_clock::now();
    // A silent device keeps only how long each sound lasts: it is handed silence of that length,
    // and nothing is made that nobody can hear.
    std::vector<std::int16_t> silence;
    // One buffer as long as the longest sound serves every name, since each clip below is a view
    // of its first samples. At 22050 Hz the radio's 8.0 seconds set it to 176400.
    if (device_.silent()) {
        std::size_t longest = 0;
        for (std::string_view name : sound_names()) longest = std::max(longest, sound_length(name, sample_rate));
        silence.assign(longest, 0);
    }
    for (std::string_view name : sound_names()) {
        const auto samples = device_.silent() ? std::vector<std::int16_t>{} : synthesize(name, sample_rate);
        const std::span<const std::int16_t> clip =
            device_.silent() ? std::span<const std::int16_t>(silence).first(sound_length(name, sample_rate))
                             : std::span<const std::int16_t>(samples);
        const ClipId id = device_.load_clip(name, clip, sample_rate);
        // A refused clip gets no map entry, so clip() answers kNoClip for it and size() leaves it
        // out.
        if (id == kNoClip) {
            spdlog::warn("sound '{}' is missing from the bank", name);
            continue;
        }
        clips_.emplace(std::string(name), id);
    }
    build_seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    spdlog::debug("sound bank: {} sounds made in {:.1f} ms", clips_.size(), build_seconds_ * 1000.0);
}

ClipId SoundBank::clip(std::string_view name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? kNoClip : it->second;
}

VoiceId SoundBank::play(std::string_view name, bool loop, float volume) {
    return device_.play(clip(name), loop, volume);
}

}  // namespace sk
