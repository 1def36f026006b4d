#pragma once
// A scene's background music: the tune its scene name picks (see scene_music in
// fx/sounds/music_library.cpp), looping quietly under the effects, and on the stands the street
// ambience below it. The radio's tune takes the scene tune's place while it plays; the street
// goes on. The mute switch silences both with everything else (it turns the global volume down).
#include "platform/audio_source.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/ref.h"

namespace sk {

class SceneMusic final : public Component {
public:
    // Loudness of the two loops beside the effects, which play at full volume.
    static constexpr float kTuneVolume = 0.45f;
    static constexpr float kStreetVolume = 0.35f;

    Ref<AudioSource> tune;    // absent in a scene without a tune
    Ref<AudioSource> street;  // absent off the street

    static inline Ref<SceneMusic> instance;

    void awake() override { instance = this; }
    void start() override;

    // The radio says when it starts and stops playing.
    static void radio_playing(bool on);
    bool radio_on() const { return radio_on_; }

    static void reset_shared() { instance.reset(); }

private:
    bool radio_on_ = false;
};

// Gives the scene being built the music its name picks; null when the scene has none.
SceneMusic* add_scene_music(Engine& e);

}  // namespace sk
