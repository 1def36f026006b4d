// Chooses the backend for a run and finds the assets folder.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/gfx/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_window_backend.h"

namespace sk {

std::unique_ptr<Backend> make_backend(const BackendOptions& options) {
    BackendOptions chosen = options;
    if (chosen.asset_dir.empty()) chosen.asset_dir = default_asset_dir();
    if (chosen.headless) return std::make_unique<HeadlessBackend>(chosen);
    return std::make_unique<SdlWindowBackend>(chosen);
}

std::string default_asset_dir() {
    if (const char* env = std::getenv("STALLKEEPER_ASSETS"); env != nullptr && *env != '\0') return env;
    if (char* base = SDL_GetBasePath(); base != nullptr) {
        const std::filesystem::path installed = std::filesystem::path(base) / ".." / "share" / "stallkeeper" / "assets";
        SDL_free(base);
        std::error_code ec;
        if (std::filesystem::is_directory(installed, ec)) return installed.lexically_normal().string();
    }
    return SK_SOURCE_DIR "/assets";
}

}  // namespace sk
