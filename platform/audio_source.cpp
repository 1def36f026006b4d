#include "platform/audio_source.h"

#include <spdlog/spdlog.h>

#include "platform/engine.h"

namespace sk {

void AudioSource::play() {
    AudioDevice& audio = engine().audio();
    if (voice_ >= 0 && audio.is_playing(voice_)) audio.stop(voice_);
    const ClipId id = engine().clip(clip);
    if (id < 0) {
        spdlog::warn("no sound named '{}' for '{}'", clip, game_object().name);
        voice_ = -1;
        return;
    }
    voice_ = audio.play(id, loop, volume);
}

void AudioSource::stop() {
    if (voice_ >= 0) engine().audio().stop(voice_);
    voice_ = -1;
}

bool AudioSource::is_playing() const { return voice_ >= 0 && engine().audio().is_playing(voice_); }

}  // namespace sk
