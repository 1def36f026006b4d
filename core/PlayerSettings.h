#pragma once
// The player's settings, kept in their own small file beside (not in) the progress store, so a
// damaged or cleared progress file never loses them: the two volumes, the relaxed pace, the
// window, the language.
#include <optional>
#include <string>

#include "platform/gfx/backend.h"
#include "platform/store/settings_file.h"
#include "platform/text_language.h"

namespace sk {

struct PlayerSettings {
    float musicVolume = 1;    // 0 silent to 1 full
    float effectsVolume = 1;  // 0 silent to 1 full
    bool relaxedPace = false;
    bool fullscreen = false;
    Language language = Language::Chinese;
    std::optional<WindowPlace> window;  // where the window was last; none before the first run

    bool operator==(const PlayerSettings&) const = default;
};

// The settings the entries hold, or nothing with the reason in `problem` when a known key holds
// a value the game never writes. Missing keys keep their defaults; unknown keys are ignored.
std::optional<PlayerSettings> settings_from_entries(const SettingsEntries& entries, std::string& problem);
SettingsEntries settings_entries(const PlayerSettings& settings);

struct SettingsLoad {
    PlayerSettings settings;
    std::string set_aside_path;  // where a damaged file went; empty when none was moved
    std::string problem;         // why the file was not used; empty when it was (or was missing)
};
// Reads the file at `path`. A damaged file is moved aside and the defaults are used; a path
// that cannot be read (a folder, no permission) is left as it is, also with the defaults.
SettingsLoad load_player_settings(const std::string& path);
bool save_player_settings(const std::string& path, const PlayerSettings& settings, std::string& error);

// The file a run uses: `named` when given, else settings.ini in the per-user configuration
// folder; empty when there is none.
std::string settings_path(const std::string& named);

}  // namespace sk
