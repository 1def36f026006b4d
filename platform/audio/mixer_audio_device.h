#pragma once
// Sound through SDL_mixer: one mixer channel per voice slot, clips kept as chunks over
// converted PCM buffers that this device owns.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "platform/audio/audio_device.h"
#include "platform/audio/pcm_convert.h"
#include "platform/audio/voice_slots.h"

namespace sk {

class MixerAudioDevice final : public AudioDevice {
public:
    static constexpr int kVoiceCount = 32;

    // Opens SDL audio and the mixer. Null, with the reason in `why`, when no device opens or
    // another mixer device is still alive (SDL_mixer is one per process).
    static std::unique_ptr<MixerAudioDevice> open(std::string& why);
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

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
    void advance(double /*seconds*/) override {}  // the mixer keeps its own time
    bool silent() const override { return false; }

    const OutputFormat& output_format() const { return format_; }

private:
    explicit MixerAudioDevice(const OutputFormat& format);
    void apply_pan(int channel, float pan);

    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    struct Clip {
        std::string name;
        std::vector<std::uint8_t> pcm;  // the chunk plays straight from this buffer
        std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
        double seconds = 0;
    };
    std::vector<Clip> clips_;
    VoiceSlots slots_{kVoiceCount};
    std::array<float, kVoiceCount> applied_pan_{};  // what each mixer channel leans to now
    OutputFormat format_;
    float global_volume_ = 1.0f;
    std::array<float, 2> group_volumes_{1.0f, 1.0f};  // by SoundGroup
};

}  // namespace sk
