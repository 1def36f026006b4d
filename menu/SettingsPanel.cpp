#include "menu/SettingsPanel.h"

#include "core/DayPace.h"
#include "core/GameSettings.h"
#include "core/StartOver.h"
#include "core/UIManager.h"
#include "menu/MenuManager.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/slider_drag.h"
#include "platform/ui.h"

namespace sk {

namespace {

constexpr const char* kOnPicture = "hud/button-green";
constexpr const char* kOffPicture = "hud/button-grey";

void set_caption(Button& b, std::string_view text) {
    if (GameObject* caption = b.game_object().find("Text"))
        if (auto* l = caption->get<Label>()) l->set_text(text);
}

}  // namespace

void SettingsPanel::awake() {
    // Inside a day the panel stops it as the other panels do (over the pause panel's own stop).
    if (!MenuManager::_instance && UIManager::_instance) timeStop_.hold(engine());
}

void SettingsPanel::on_destroy() {
    if (timeStop_.held()) timeStop_.release(engine());
}

GameSettings& SettingsPanel::settings() {
    if (GameSettings* s = GameSettings::_instance.get()) return *s;
    // A run that brought no settings still has them, for this run only, starting from what the
    // run shows now (its language and pace), not from the defaults.
    SettingsLoad now;
    now.settings.language = current_language();
    now.settings.relaxedPace = DayPace::relaxed;
    return GameSettings::install(engine(), std::string(), now);
}

void SettingsPanel::ShowSwitch(Button& b, bool on) {
    if (auto* picture = b.game_object().get<Image>()) picture->set_picture(on ? kOnPicture : kOffPicture);
    set_caption(b, on ? "开" : "关");
}

void SettingsPanel::Refresh() {
    GameSettings& s = settings();
    s.RememberWindow();  // F11 may have changed it since
    if (musicSlider) musicSlider->set_value(s.values.musicVolume);
    if (effectsSlider) effectsSlider->set_value(s.values.effectsVolume);
    if (relaxedSwitch) ShowSwitch(*relaxedSwitch, DayPace::relaxed);  // --pace may hold over the stored one
    if (fullscreenSwitch) ShowSwitch(*fullscreenSwitch, engine().backend().fullscreen());
    // The language shown, which --lang may have chosen for this run over the stored one.
    const bool english = current_language() == Language::English;
    if (chineseButton)
        if (auto* picture = chineseButton->game_object().get<Image>())
            picture->set_picture(english ? "hud/button-orange" : kOnPicture);
    if (englishButton)
        if (auto* picture = englishButton->game_object().get<Image>())
            picture->set_picture(english ? kOnPicture : "hud/button-orange");
}

void SettingsPanel::MusicVolume(float volume) { settings().SetMusicVolume(volume, false); }

void SettingsPanel::KeepVolumes() { settings().Save(); }

void SettingsPanel::EffectsVolume(float volume) {
    settings().SetEffectsVolume(volume, false);
    // Real time: the day may stand still while the panel is open.
    const double now = engine().time().unscaled_time;
    if (effectsSample && (lastSample_ < 0 || now - lastSample_ >= kSampleGap)) {
        effectsSample->play();
        lastSample_ = now;
    }
}

void SettingsPanel::RelaxedPace() {
    GameSettings& s = settings();
    s.SetRelaxedPace(!DayPace::relaxed);
    Refresh();
}

void SettingsPanel::Fullscreen() {
    settings().SetFullscreen(!engine().backend().fullscreen());
    Refresh();
}

void SettingsPanel::ChooseLanguage(Language language) {
    GameSettings& s = settings();
    if (s.values.language == language && current_language() == language) return;
    s.SetLanguage(language);
    Refresh();
    // The menu is built again in the new language, with this panel open on it. Inside a day the
    // day goes on; the next scene shows the new language.
    if (MenuManager::_instance) {
        reopenInMenu = true;
        engine().reload_scene();
    }
}

void SettingsPanel::StartOver() {
    if (startOverMessage) startOverMessage->set_text("清除全部进度，从第一天重新开始吗？\n旧的进度会在旁边保留一份。");
    if (startOverPopup) {
        startOverPopup->set_as_last_sibling();
        startOverPopup->set_active(true);
    }
}

void SettingsPanel::CancelStartOver() {
    if (startOverPopup) startOverPopup->set_active(false);
}

void SettingsPanel::ConfirmStartOver() {
    Engine& e = engine();
    const StartOverResult r = start_over(e, settings().progressFile);
    if (!r.cleared) {
        if (startOverMessage) startOverMessage->set_text("无法保留旧的进度，什么都没有清除。");
        return;
    }
    // A fresh menu: the first-run values are written again when it starts.
    MenuManager::envNo = "US";
    if (UIManager* hud = UIManager::_instance.get()) hud->Resume();
    if (timeStop_.held()) timeStop_.release(e);
    e.set_time_scale(1);
    e.load_scene("MenuScene");
}

void SettingsPanel::Close() {
    if (game_object().destroyed()) return;
    engine().destroy(game_object());
}

}  // namespace sk
