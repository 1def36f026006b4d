#include "platform/data_folder.h"

#include <SDL.h>

#include <cstdlib>

namespace sk {

std::string user_data_folder() {
    char* p = SDL_GetPrefPath("Stallkeeper", "stallkeeper");
    if (!p) return {};
    std::string out = p;
    SDL_free(p);
    return out;
}

std::string config_folder_from(const char* xdg_config_home, const char* home) {
    // The base directory rules ask for an absolute path; a relative one is to be ignored.
    if (xdg_config_home && xdg_config_home[0] == '/') return std::string(xdg_config_home) + "/stallkeeper/";
    if (home && home[0] != '\0') return std::string(home) + "/.config/stallkeeper/";
    return {};
}

std::string user_config_folder() { return config_folder_from(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")); }

}  // namespace sk
