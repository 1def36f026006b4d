/*
 * Picks a scene's loops by its name, builds them as music sources under one root, and lets the
 * radio displace the tune but not the street. The radio flag links start and the radio's reports,
 * whichever comes first.
 */
#include "fx/SceneMusic.h"

#include <string>

#include "fx/GameSounds.h"
#include "fx/sounds/music_library.h"

namespace sk {

namespace {

Ref<AudioSource> add_loop(Engine& e, GameObject& parent, std::string name, std::string_view clip, float volume) {
    // Checked before the object is created, so an unknown clip leaves no empty child and its
    // source stays unset.
    if (load_music(e, clip) == kNoClip) return {};
    GameObject& o = e.create(std::move(name), &parent);
    auto& source = o.add<AudioSource>(clip, true);
    source.volume = volume;
    source.group = SoundGroup::Music;
    return &source;
}

}  // namespace

void SceneMusic::start() {
    if (street) street->play();
    // If the radio is already on, the tune waits until radio_playing(false).
    if (tune && !radio_on_) tune->play();
}

void SceneMusic::radio_playing(bool on) {
    SceneMusic* music = instance.get();
    // A repeated report ends here, so a second "off" does not call play on the tune again.
    if (!music || music->radio_on_ == on) return;
    music->radio_on_ = on;
    if (!music->tune) return;
    if (on)
        music->tune->stop();
    else
        music->tune->play();
}

SceneMusic* add_scene_music(Engine& e) {
    const SceneMusicChoice choice = scene_music(e.scene_name());
    if (choice.tune.empty() && !choice.street) return nullptr;
    Engine::BuildScope scope(e);
    GameObject& root = e.create("SceneMusic");
    auto& music = root.add<SceneMusic>();
    if (!choice.tune.empty()) music.tune = add_loop(e, root, "Tune", choice.tune, SceneMusic::kTuneVolume);
    if (choice.street) music.street = add_loop(e, root, "Street", kStreetAmbience, SceneMusic::kStreetVolume);
    return &music;
}

}  // namespace sk
