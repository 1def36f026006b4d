// Chooses the backend for a run and finds the assets folder.
#include <SDL.h>

#include <algorithm>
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

// Tries in order: a non-empty env value, the installed folder, the source tree. A program in
// /opt/sk/bin looks in /opt/sk/share/stallkeeper/assets.
std::string choose_asset_dir(const char* env, const std::string& program_dir, const std::string& source_dir) {
    namespace fs = std::filesystem;
    if (env != nullptr && *env != '\0') return env;
    const fs::path tree_assets = fs::path(source_dir) / "assets";
    if (program_dir.empty()) return tree_assets.string();
    const fs::path program = fs::weakly_canonical(fs::path(program_dir));
    const fs::path installed = (program / ".." / "share" / "stallkeeper" / "assets").lexically_normal();
    // With an error code, a failing check counts as "not a directory" instead of throwing.
    std::error_code ec;
    if (fs::is_directory(installed, ec)) return installed.string();
    const fs::path tree = fs::weakly_canonical(fs::path(source_dir));
    // Compares whole path components, so for the tree /src/sk a program in /src/sk/build is inside
    // and one in /src/sk2 is not. Outside the tree the installed path is returned even though it
    // was not found.
    const auto [tree_end, program_at] = std::mismatch(tree.begin(), tree.end(), program.begin(), program.end());
    return tree_end == tree.end() ? tree_assets.string() : installed.string();
}

std::string default_asset_dir() {
    std::string program_dir;
    // SDL may return null, which leaves program_dir empty; a returned string must be freed with
    // SDL_free.
    if (char* base = SDL_GetBasePath(); base != nullptr) {
        program_dir = base;
        SDL_free(base);
    }
    return choose_asset_dir(std::getenv("STALLKEEPER_ASSETS"), program_dir, SK_SOURCE_DIR);
}

}  // namespace sk
