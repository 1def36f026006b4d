/*
 * Makes no sound, yet keeps voices ending when their clips would. Loading reduces a clip to its
 * length; play copies that length into the slot's remaining seconds, and advance counts it down
 * and releases the slot. The slot's live flag is the only record that a voice is playing, so a
 * one-shot left alone ends only through calls to advance.
 */
#include "platform/audio/silent_audio_device.h"

#include <spdlog/spdlog.h>

#include "platform/audio/volume.h"

namespace sk {

namespace {
// Frame steps add up with rounding error; a voice this close to its end has ended.
constexpr double kEndTolerance = 1e-9;
}  // namespace

ClipId SilentAudioDevice::load_clip(std::string_view name, std::span<const std::int16_t> samples,
                                    int sample_rate) {
    if (samples.empty() || sample_rate <= 0) {
        spdlog::warn("sound clip '{}' not loaded: {} samples at {} Hz", name, samples.size(), sample_rate);
        return kNoClip;
    }
    // The samples themselves are dropped: 11025 of them at 22050 Hz leave just 0.5 seconds.
    clips_.push_back({std::string(name), static_cast<double>(samples.size()) / sample_rate});
    return static_cast<ClipId>(clips_.size() - 1);
}

double SilentAudioDevice::clip_seconds(ClipId clip) const {
    if (clip < 0 || static_cast<std::size_t>(clip) >= clips_.size()) return 0.0;
    return clips_[static_cast<std::size_t>(clip)].seconds;
}

VoiceId SilentAudioDevice::play(ClipId clip, bool loop, float volume, SoundGroup group) {
    if (clip < 0 || static_cast<std::size_t>(clip) >= clips_.size()) return kNoVoice;
    // With every slot live this may return one still in use. No release is needed first, because
    // claim changes the slot's generation and the cut voice's id stops resolving.
    const int slot = slots_.choose([this](int s) { return slots_.live(s); });
    if (slot < 0) return kNoVoice;
    remaining_[static_cast<std::size_t>(slot)] = clips_[static_cast<std::size_t>(clip)].seconds;
    return slots_.claim(slot, loop, clamp_volume(volume), group);
}

void SilentAudioDevice::stop(VoiceId voice) {
    const int slot = slots_.slot_of(voice);
    if (slot >= 0) slots_.release(slot);
}

void SilentAudioDevice::stop_all() {
    for (int s = 0; s < slots_.count(); ++s) slots_.release(s);
}

bool SilentAudioDevice::is_playing(VoiceId voice) const { return slots_.slot_of(voice) >= 0; }

void SilentAudioDevice::set_pan(VoiceId voice, float pan) {
    const int slot = slots_.slot_of(voice);
    if (slot >= 0) slots_.set_pan(slot, clamp_pan(pan));
}

float SilentAudioDevice::pan(VoiceId voice) const {
    const int slot = slots_.slot_of(voice);
    return slot >= 0 ? slots_.pan(slot) : 0.0f;
}

void SilentAudioDevice::set_global_volume(float volume) { global_volume_ = clamp_volume(volume); }

// Live voices need no update, since voice_volume multiplies on each read: a voice at 0.5 in a
// group set to 0.4 reports 0.2.
void SilentAudioDevice::set_group_volume(SoundGroup group, float volume) {
    group_volumes_[static_cast<std::size_t>(group)] = clamp_volume(volume);
}

float SilentAudioDevice::voice_volume(VoiceId voice) const {
    const int slot = slots_.slot_of(voice);
    return slot >= 0 ? slots_.volume(slot) * group_volume(slots_.group(slot)) : 0.0f;
}

void SilentAudioDevice::advance(double seconds) {
    if (!(seconds > 0.0)) return;  // also refuses NaN
    for (int s = 0; s < slots_.count(); ++s) {
        if (!slots_.live(s) || slots_.loops(s)) continue;
        double& left = remaining_[static_cast<std::size_t>(s)];
        // Ten steps of 0.1 taken from a 1 second clip leave a tiny positive rest, which without
        // the tolerance would keep the voice live for another frame.
        left -= seconds;
        if (left <= kEndTolerance) slots_.release(s);
    }
}

}  // namespace sk
