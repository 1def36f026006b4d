#pragma once
#include <string>

namespace sk {

// The per-user folder the game keeps its progress in (created when missing), ending in '/'.
// Empty when the platform gives none.
std::string user_data_folder();

// The per-user folder for the game's settings, ending in '/': $XDG_CONFIG_HOME/stallkeeper/,
// else ~/.config/stallkeeper/ (not created here). Empty when neither variable is known.
std::string user_config_folder();
// The same choice from the two variables' values (null or empty when unset).
std::string config_folder_from(const char* xdg_config_home, const char* home);

}  // namespace sk
