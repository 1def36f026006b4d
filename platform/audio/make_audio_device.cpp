/*
 * Picks the sound output behind the AudioDevice interface: the mixer if it is wanted and opens,
 * the silent device otherwise, so the caller gets a usable device on each path.
 */
#include <spdlog/spdlog.h>

#include "platform/audio/audio_device.h"
#include "platform/audio/mixer_audio_device.h"
#include "platform/audio/silent_audio_device.h"

namespace sk {

std::unique_ptr<AudioDevice> make_audio_device(bool want_sound) {
    if (!want_sound) {
        spdlog::info("sound is off for this run; voices keep their lengths in silence");
        return std::make_unique<SilentAudioDevice>();
    }
    std::string why;
    // A null result means opening failed, and `why` then carries the reason into the warning
    // below.
    if (auto mixer = MixerAudioDevice::open(why)) {
        const OutputFormat& f = mixer->output_format();
        spdlog::info("sound on: {} Hz, {} channel(s), {} voices", f.frequency, f.channels,
                     MixerAudioDevice::kVoiceCount);
        return mixer;
    }
    spdlog::warn("no audio device ({}); the game runs silent", why);
    return std::make_unique<SilentAudioDevice>();
}

}  // namespace sk
