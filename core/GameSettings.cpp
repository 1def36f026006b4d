/*
 * Keeps one settings object in step with the running game and its file. Most setters change
 * `values`, apply the change and save; fullscreen goes the other way, switching the window first
 * and reading the result back. install fills in the values, path and write permission before
 * applying them, since ApplyAll reads `values` and does not save.
 */
#include "core/GameSettings.h"

#include <spdlog/spdlog.h>

#include "core/DayPace.h"
#include "platform/audio/volume.h"
#include "platform/engine.h"

namespace sk {

void GameSettings::awake() {
    _instance = this;
    game_object().keep_across_scenes = true;
}

void GameSettings::on_destroy() {
    // A newer object may have registered itself since, and its registration must survive this
    // one's end.
    if (_instance.get() == this) _instance.reset();
}

void GameSettings::ApplyVolumes() {
    engine().audio().set_group_volume(SoundGroup::Music, values.musicVolume);
    engine().audio().set_group_volume(SoundGroup::Effects, values.effectsVolume);
}

void GameSettings::ApplyAll() {
    ApplyVolumes();
    DayPace::relaxed = values.relaxedPace;
    set_language(values.language);
    if (engine().backend().fullscreen() != values.fullscreen) engine().backend().set_fullscreen(values.fullscreen);
}

void GameSettings::SetMusicVolume(float volume, bool keep) {
    values.musicVolume = clamp_volume(volume);
    ApplyVolumes();
    if (keep) Save();
}

void GameSettings::SetEffectsVolume(float volume, bool keep) {
    values.effectsVolume = clamp_volume(volume);
    ApplyVolumes();
    if (keep) Save();
}

void GameSettings::SetRelaxedPace(bool on) {
    values.relaxedPace = on;
    DayPace::relaxed = on;
    Save();
}

void GameSettings::SetFullscreen(bool on) {
    Backend& window = engine().backend();
    if (window.fullscreen() != on) window.set_fullscreen(on);
    // Stores the state the window reports, so a switch that did not take place is not recorded as
    // made.
    RememberWindow();
}

void GameSettings::SetLanguage(Language language) {
    values.language = language;
    set_language(language);
    Save();
}

void GameSettings::RememberWindow() {
    const Backend& window = engine().backend();
    PlayerSettings now = values;
    now.fullscreen = window.fullscreen();
    // With no place reported, the last known one stays in the copy and is not lost from the file.
    if (const auto place = window.window_place()) now.window = place;
    // An unchanged window costs no write.
    if (now == values) return;
    values = now;
    Save();
}

bool GameSettings::Save() {
    // Returns false without a log line, as not writing is expected here.
    if (path.empty() || !writable) return false;
    std::string error;
    if (save_player_settings(path, values, error)) return true;
    spdlog::warn("settings could not be saved: {}", error);
    return false;
}

GameSettings& GameSettings::install(Engine& e, std::string path, const SettingsLoad& loaded) {
    GameSettings* settings = nullptr;
    {
        Engine::BuildScope scope(e);
        GameObject& o = e.create("GameSettings");
        settings = &o.add<GameSettings>();
        settings->values = loaded.settings;
        settings->path = std::move(path);
        // A file that is there but could not be read or moved aside is never written over.
        settings->writable = loaded.problem.empty() || !loaded.set_aside_path.empty();
    }
    settings->ApplyAll();
    return *settings;
}

}  // namespace sk
