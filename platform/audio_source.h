#pragma once
// A named sound source on an object: plays one clip of the sound bank.
#include <string>
#include <string_view>

#include "platform/audio/audio_device.h"
#include "platform/component.h"

namespace sk {

class AudioSource final : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::string_view clip_name, bool looping = false) : clip(clip_name), loop(looping) {}

    std::string clip;  // name in the sound bank
    bool loop = false;
    float volume = 1;

    void play();
    void stop();
    bool is_playing() const;
    void on_destroy() override { stop(); }

private:
    VoiceId voice_ = -1;
};

}  // namespace sk
