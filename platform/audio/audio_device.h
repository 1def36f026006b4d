#pragma once
// The sound output: clips loaded from PCM, voices played by clip, one global volume.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace sk {

using ClipId = int;   // -1: no clip
using VoiceId = int;  // -1: nothing playing

inline constexpr ClipId kNoClip = -1;
inline constexpr VoiceId kNoVoice = -1;

// Every voice belongs to one group whose volume the player sets: the looping tunes and the
// street are music, everything else is an effect.
enum class SoundGroup { Effects, Music };

// Every call is safe with ids that are unknown, negative or belong to a voice that has
// ended: those calls return false / kNoVoice or do nothing. A voice id names one playing
// of a clip only; once that playing ends, its id never matches a later voice.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Mono signed 16-bit samples at `sample_rate`. Returns the clip's id, or kNoClip when
    // the samples are empty or the rate is not positive. `name` is kept for the log.
    virtual ClipId load_clip(std::string_view name, std::span<const std::int16_t> samples, int sample_rate) = 0;
    // Length of a loaded clip in seconds (0 for a bad id).
    virtual double clip_seconds(ClipId clip) const = 0;
    // Starts a voice at `volume` (0..1, scaled by the global volume). When every voice slot
    // is busy, the oldest voice that does not loop is cut to make room; when all of them
    // loop, nothing starts and kNoVoice comes back.
    // The voice plays at `volume` times its group's volume, which follows every change.
    virtual VoiceId play(ClipId clip, bool loop, float volume, SoundGroup group) = 0;
    VoiceId play(ClipId clip, bool loop, float volume) { return play(clip, loop, volume, SoundGroup::Effects); }
    virtual void stop(VoiceId voice) = 0;
    virtual void stop_all() = 0;
    // True from `play` until the clip has run out (never, for a loop) or the voice is stopped.
    virtual bool is_playing(VoiceId voice) const = 0;
    // Places a live voice between the speakers: -1 all left, 0 the centre (where every voice
    // starts), 1 all right; clamped. On a mono output it changes nothing.
    virtual void set_pan(VoiceId voice, float pan) = 0;
    virtual float pan(VoiceId voice) const = 0;  // 0 for a voice that is not live
    virtual void set_global_volume(float volume) = 0;  // clamped to 0..1, scales every voice
    virtual float global_volume() const = 0;
    // A group's volume (clamped to 0..1, 1 at start) reaches its live voices at once.
    virtual void set_group_volume(SoundGroup group, float volume) = 0;
    virtual float group_volume(SoundGroup group) const = 0;
    // The loudness a live voice plays at before the global volume: its own times its group's.
    // 0 for a voice that is not live.
    virtual float voice_volume(VoiceId voice) const = 0;
    // Called once a frame with unscaled seconds; lets the silent device end voices on time.
    virtual void advance(double seconds) = 0;
    virtual bool silent() const = 0;
};

// SDL_mixer when an audio device opens, otherwise a silent device that still keeps voice
// lengths, so the game behaves the same with and without a sound card. `want_sound` false
// (headless runs) always gives the silent device. Either way the log says once which it is.
std::unique_ptr<AudioDevice> make_audio_device(bool want_sound);

}  // namespace sk
