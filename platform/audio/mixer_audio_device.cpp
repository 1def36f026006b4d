#include "platform/audio/mixer_audio_device.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/audio/volume.h"

namespace sk {

namespace {
// The game's sounds are all made at 22050 Hz, so mixing at that rate loads them without
// resampling (which would cost more than making them). The system scales the mix up.
constexpr int kOpenFrequency = 22050;
constexpr int kOpenChannels = 2;
constexpr int kChunkFrames = 512;  // ~23 ms: short enough for taps to feel instant

// SDL_mixer has one set of channels per process; a second device would share them and
// close them under the first.
bool mixer_in_use = false;

int mixer_volume(float volume) { return static_cast<int>(std::lround(clamp_volume(volume) * MIX_MAX_VOLUME)); }

}  // namespace

void MixerAudioDevice::apply_pan(int channel, float pan) {
    // The mixer adds and removes a panning effect on the channel (a small allocation each way),
    // so only a change reaches it.
    float& applied = applied_pan_[static_cast<std::size_t>(channel)];
    if (applied == pan) return;
    applied = pan;
    // The side a voice leans to keeps full level; the other side fades. Both at 255 takes the
    // panning off the channel altogether.
    const auto side = [](float level) { return static_cast<Uint8>(std::lround(std::clamp(level, 0.0f, 1.0f) * 255)); };
    Mix_SetPanning(channel, side(1.0f - pan), side(1.0f + pan));
}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::open(std::string& why) {
    if (mixer_in_use) {
        why = "the mixer is already in use by another audio device";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kOpenFrequency, MIX_DEFAULT_FORMAT, kOpenChannels, kChunkFrames) != 0) {
        why = Mix_GetError();
        // SDL's audio subsystem stays started: stopping it waits for SDL's device-watching thread
        // to wake (up to a tenth of a second), which would hold up the game's start on a machine
        // without sound. The end of the program takes it down.
        return nullptr;
    }
    OutputFormat format;
    int channels = 0;
    Mix_QuerySpec(&format.frequency, &format.format, &channels);
    format.channels = channels;
    if (Mix_AllocateChannels(kVoiceCount) != kVoiceCount) {
        why = "the mixer refused " + std::to_string(kVoiceCount) + " channels";
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(format));
}

MixerAudioDevice::MixerAudioDevice(const OutputFormat& format) : format_(format) {
    mixer_in_use = true;
    Mix_MasterVolume(MIX_MAX_VOLUME);
}

MixerAudioDevice::~MixerAudioDevice() {
    // Channels first: a playing chunk must never outlive its buffer.
    Mix_HaltChannel(-1);
    clips_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixer_in_use = false;
}

ClipId MixerAudioDevice::load_clip(std::string_view name, std::span<const std::int16_t> samples,
                                   int sample_rate) {
    if (samples.empty() || sample_rate <= 0) {
        spdlog::warn("sound clip '{}' not loaded: {} samples at {} Hz", name, samples.size(), sample_rate);
        return kNoClip;
    }
    Clip clip{std::string(name), convert_mono_s16(samples, sample_rate, format_), nullptr,
              static_cast<double>(samples.size()) / sample_rate};
    if (clip.pcm.empty()) {
        spdlog::warn("sound clip '{}' not loaded: cannot convert to the output format ({})", name, SDL_GetError());
        return kNoClip;
    }
    clip.chunk.reset(Mix_QuickLoad_RAW(clip.pcm.data(), static_cast<Uint32>(clip.pcm.size())));
    if (!clip.chunk) {
        spdlog::warn("sound clip '{}' not loaded: {}", name, Mix_GetError());
        return kNoClip;
    }
    // Moving the clip keeps its buffer where the chunk points.
    clips_.push_back(std::move(clip));
    return static_cast<ClipId>(clips_.size() - 1);
}

double MixerAudioDevice::clip_seconds(ClipId clip) const {
    if (clip < 0 || static_cast<std::size_t>(clip) >= clips_.size()) return 0.0;
    return clips_[static_cast<std::size_t>(clip)].seconds;
}

VoiceId MixerAudioDevice::play(ClipId clip, bool loop, float volume, SoundGroup group) {
    if (clip < 0 || static_cast<std::size_t>(clip) >= clips_.size()) return kNoVoice;
    const int channel = slots_.choose([](int c) { return Mix_Playing(c) != 0; });
    if (channel < 0) return kNoVoice;
    Mix_HaltChannel(channel);  // cuts the oldest one-shot when every channel was busy
    volume = clamp_volume(volume);
    Mix_Volume(channel, mixer_volume(volume * group_volume(group)));
    apply_pan(channel, 0.0f);  // the channel may still lean where its last voice was
    if (Mix_PlayChannel(channel, clips_[static_cast<std::size_t>(clip)].chunk.get(), loop ? -1 : 0) < 0) {
        slots_.release(channel);
        return kNoVoice;
    }
    return slots_.claim(channel, loop, volume, group);
}

void MixerAudioDevice::stop(VoiceId voice) {
    const int channel = slots_.slot_of(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    slots_.release(channel);
}

void MixerAudioDevice::stop_all() {
    Mix_HaltChannel(-1);
    for (int c = 0; c < slots_.count(); ++c) slots_.release(c);
}

bool MixerAudioDevice::is_playing(VoiceId voice) const {
    const int channel = slots_.slot_of(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioDevice::set_pan(VoiceId voice, float pan) {
    const int channel = slots_.slot_of(voice);
    if (channel < 0) return;
    slots_.set_pan(channel, clamp_pan(pan));
    apply_pan(channel, slots_.pan(channel));
}

float MixerAudioDevice::pan(VoiceId voice) const {
    const int channel = slots_.slot_of(voice);
    return channel >= 0 ? slots_.pan(channel) : 0.0f;
}

void MixerAudioDevice::set_group_volume(SoundGroup group, float volume) {
    group_volumes_[static_cast<std::size_t>(group)] = clamp_volume(volume);
    // The voices of the group that play now follow at once: what a slider being moved needs.
    for (int c = 0; c < slots_.count(); ++c)
        if (slots_.live(c) && slots_.group(c) == group)
            Mix_Volume(c, mixer_volume(slots_.volume(c) * group_volume(group)));
}

float MixerAudioDevice::voice_volume(VoiceId voice) const {
    const int channel = slots_.slot_of(voice);
    if (channel < 0 || Mix_Playing(channel) == 0) return 0.0f;
    return slots_.volume(channel) * group_volume(slots_.group(channel));
}

void MixerAudioDevice::set_global_volume(float volume) {
    global_volume_ = clamp_volume(volume);
    Mix_MasterVolume(mixer_volume(global_volume_));
}

}  // namespace sk
