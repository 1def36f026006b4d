#pragma once
// The settings panel (template "SettingsPanel"), opened from the menu's front page and from a
// day's pause panel, where the day stays stopped while it is open: the music and effects volumes
// (heard as their sliders move), the relaxed pace, fullscreen, the language, and starting over
// (after a confirmation). Every change is kept in the settings file at once.
#include "core/TimeStop.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/text_language.h"

namespace sk {

class AudioSource;
class Button;
class GameSettings;
class Label;
class SliderDrag;

class SettingsPanel final : public Component {
public:
    Ref<SliderDrag> musicSlider, effectsSlider;
    Ref<Button> relaxedSwitch, fullscreenSwitch;
    Ref<Button> chineseButton, englishButton;
    Ref<GameObject> startOverPopup;  // the confirmation, hidden until asked
    Ref<Label> startOverMessage;     // its question, or why starting over failed
    Ref<AudioSource> effectsSample;  // a short effect heard as the effects slider moves

    // Seconds between two samples while the effects slider is being dragged.
    static constexpr double kSampleGap = 0.12;
    // The menu scene opens the panel again after it was rebuilt for another language.
    static inline bool reopenInMenu = false;

    void awake() override;
    void on_enable() override { Refresh(); }
    void on_destroy() override;

    // Shows the current settings.
    void Refresh();
    // While a slider moves: heard at once. When it is let go: kept in the file.
    void MusicVolume(float volume);
    void EffectsVolume(float volume);
    void KeepVolumes();
    void RelaxedPace();
    void Fullscreen();
    void ChooseLanguage(Language language);
    void StartOver();         // asks first
    void ConfirmStartOver();  // clears the progress (keeping a copy) and opens a fresh menu
    void CancelStartOver();
    void Close();

    static void reset_shared() { reopenInMenu = false; }

private:
    GameSettings& settings();
    void ShowSwitch(Button& b, bool on);
    TimeStop timeStop_;
    double lastSample_ = -1;
};

}  // namespace sk
