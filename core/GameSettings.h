#pragma once
// The player's settings for the run: one object kept across scenes holds them, puts them into
// effect (the two volumes on the sound groups, the pace of the next days, the language, the
// window) and writes them to their file whenever one changes. Without it (tests that build no
// settings) everything keeps its defaults.
#include <string>

#include "core/PlayerSettings.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class Engine;

class GameSettings final : public Component {
public:
    PlayerSettings values;
    std::string path;          // the settings file; empty: nothing is written (a run with nowhere to keep them)
    bool writable = true;      // false when the file must be left as it is (unreadable, or not moved aside)
    std::string progressFile;  // the progress store's file, copied before starting over (":memory:": none)

    static inline Ref<GameSettings> _instance;

    void awake() override;
    void on_destroy() override;

    // Puts every value into effect at once (at start, after loading).
    void ApplyAll();
    // Each changes one value, puts it into effect and writes the file (the volumes only with
    // `keep`: a slider being dragged is heard at once and kept when let go).
    void SetMusicVolume(float volume, bool keep = true);
    void SetEffectsVolume(float volume, bool keep = true);
    void SetRelaxedPace(bool on);
    void SetFullscreen(bool on);
    void SetLanguage(Language language);
    // Reads the window's state from the backend (after F11, before quitting) and writes the
    // file when it changed.
    void RememberWindow();
    // Writes the file now; false (and logged) when it cannot be written.
    bool Save();

    // Creates the run's settings object from what was loaded. Call once, before the first scene.
    static GameSettings& install(Engine& e, std::string path, const SettingsLoad& loaded);
    static void reset_shared() { _instance.reset(); }

private:
    void ApplyVolumes();
};

}  // namespace sk
