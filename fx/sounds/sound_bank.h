#pragma once
// The game's sounds loaded into an audio device, looked up by name.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "fx/sounds/sound_library.h"
#include "platform/audio/audio_device.h"

namespace sk {

class SoundBank {
public:
    // Synthesises every sound in the library and loads it into `device`, which must outlive
    // the bank.
    explicit SoundBank(AudioDevice& device, int sample_rate = kSoundSampleRate);

    // The clip loaded for `name`, or kNoClip.
    ClipId clip(std::string_view name) const;
    // Plays the sound by name; kNoVoice when the name is unknown or nothing could start.
    VoiceId play(std::string_view name, bool loop = false, float volume = 1.0f);
    std::size_t size() const { return clips_.size(); }
    // Wall-clock seconds it took to make and load the whole bank.
    double build_seconds() const { return build_seconds_; }

private:
    AudioDevice& device_;
    std::map<std::string, ClipId, std::less<>> clips_;
    double build_seconds_ = 0.0;
};

}  // namespace sk
