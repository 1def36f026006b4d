/*
 * Asks SDL for the per-user folder and copies the path before freeing it.
 */
#include "platform/data_folder.h"

#include <SDL.h>

namespace sk {

std::string user_data_folder() {
    char* p = SDL_GetPrefPath("Stallkeeper", "stallkeeper");
    if (!p) return {};
    std::string out = p;
    SDL_free(p);
    return out;
}

}  // namespace sk
