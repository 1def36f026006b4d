/*
 * Looks its clip up by name at each play and remembers one voice id, through which stopping,
 * panning and queries reach the device.
 */
#include "platform/audio_source.h"

#include <spdlog/spdlog.h>

#include "platform/audio/volume.h"
#include "platform/engine.h"

namespace sk {

void AudioSource::play() {
    AudioDevice& audio = engine().audio();
    // Stopping comes before the lookup, so a restart never overlaps itself and an unknown name
    // still silences the previous sound.
    if (voice_ >= 0 && audio.is_playing(voice_)) audio.stop(voice_);
    const ClipId id = engine().clip(clip);
    if (id < 0) {
        spdlog::warn("no sound named '{}' for '{}'", clip, game_object().name);
        voice_ = -1;
        return;
    }
    voice_ = audio.play(id, loop, volume, group);
}

void AudioSource::play_from(const GameObject& where) {
    // The screen's edges lean this far: enough to place a sound, not enough to empty an ear.
    constexpr float kEdgePan = 0.4f;
    play();
    if (voice_ < 0 || where.in_canvas()) return;
    // Viewport 0..1 becomes -1..1: x = 0.75 gives 0.5, hence a pan of 0.2. Places off screen clamp
    // to 0.4 either way.
    const float across = engine().camera().world_to_viewport(where.position()).x * 2.0f - 1.0f;
    engine().audio().set_pan(voice_, kEdgePan * clamp_pan(across));
}

void AudioSource::stop() {
    if (voice_ >= 0) engine().audio().stop(voice_);
    voice_ = -1;
}

float AudioSource::pan() const { return is_playing() ? engine().audio().pan(voice_) : 0.0f; }

bool AudioSource::is_playing() const { return voice_ >= 0 && engine().audio().is_playing(voice_); }

}  // namespace sk
