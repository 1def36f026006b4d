#pragma once
// A named sound source on an object: plays one clip of the sound bank.
#include <string>
#include <string_view>

#include "platform/audio/audio_device.h"
#include "platform/component.h"
#include "platform/game_object.h"

namespace sk {

class AudioSource final : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::string_view clip_name, bool looping = false) : clip(clip_name), loop(looping) {}

    std::string clip;  // name in the sound bank
    bool loop = false;
    float volume = 1;
    SoundGroup group = SoundGroup::Effects;  // tunes are music, whose volume the player sets apart

    void play();
    // Plays leaning a little towards the side of the screen where `where` stands, so the
    // counter's left and right places sound from their sides. Objects on a canvas play centred.
    void play_from(const GameObject& where);
    void stop();
    bool is_playing() const;
    // Where the playing voice leans, -1 (left) to 1 (right); 0 when nothing plays.
    float pan() const;
    VoiceId voice() const { return voice_; }  // the voice playing now, or one that has ended
    void on_destroy() override { stop(); }

private:
    VoiceId voice_ = -1;
};

}  // namespace sk
