#pragma once
// The device used with no sound card and in headless runs: no output, but every voice
// lasts exactly as long as its clip in `advance()` time, so game logic that waits for a
// sound to end behaves as it does with sound.
#include <array>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/voice_slots.h"

namespace sk {

class SilentAudioDevice final : public AudioDevice {
public:
    static constexpr int kVoiceCount = 32;

    ClipId load_clip(std::string_view name, std::span<const std::int16_t> samples, int sample_rate) override;
    double clip_seconds(ClipId clip) const override;
    using AudioDevice::play;
    VoiceId play(ClipId clip, bool loop, float volume, SoundGroup group) override;
    void stop(VoiceId voice) override;
    void stop_all() override;
    bool is_playing(VoiceId voice) const override;
    void set_pan(VoiceId voice, float pan) override;
    float pan(VoiceId voice) const override;
    void set_global_volume(float volume) override;
    float global_volume() const override { return global_volume_; }
    void set_group_volume(SoundGroup group, float volume) override;
    float group_volume(SoundGroup group) const override { return group_volumes_[static_cast<std::size_t>(group)]; }
    float voice_volume(VoiceId voice) const override;
    void advance(double seconds) override;
    bool silent() const override { return true; }

private:
    struct Clip {
        std::string name;
        double seconds = 0;
    };
    std::vector<Clip> clips_;
    VoiceSlots slots_{kVoiceCount};
    std::array<double, kVoiceCount> remaining_{};  // seconds left of each one-shot voice
    float global_volume_ = 1.0f;
    std::array<float, 2> group_volumes_{1.0f, 1.0f};  // by SoundGroup
};

}  // namespace sk
