// Chooses the backend for a run and finds the assets folder.
#include <SDL.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>

#include "platform/gfx/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_window_backend.h"

namespace sk {

namespace {

// True when `folder` is `tree` or lies inside it (both already made absolute and plain).
bool inside(const std::filesystem::path& folder, const std::filesystem::path& tree) {
    // With no parts to compare, an empty tree would match at once and claim every folder.
    if (tree.empty()) return false;
    // Compared part by part, so /a/bc does not count as inside /a/b: the walk stops at bc against
    // b with the tree not used up.
    const auto [tree_end, folder_at] = std::mismatch(tree.begin(), tree.end(), folder.begin(), folder.end());
    // A trailing separator leaves an empty last part, which every folder inside also matches.
    return tree_end == tree.end() || (std::next(tree_end) == tree.end() && tree_end->empty());
}

}  // namespace

std::unique_ptr<Backend> make_backend(const BackendOptions& options) {
    BackendOptions chosen = options;
    if (chosen.asset_dir.empty()) chosen.asset_dir = default_asset_dir();
    // A problem is only logged; the backend is still made with this folder.
    if (const std::string problem = asset_dir_problem(chosen.asset_dir); !problem.empty())
        spdlog::error("{}", problem);
    if (chosen.headless) return std::make_unique<HeadlessBackend>(chosen);
    return std::make_unique<SdlWindowBackend>(chosen);
}

std::string choose_asset_dir(const char* env, const std::string& program_dir, const std::string& source_dir,
                             const std::string& build_dir) {
    namespace fs = std::filesystem;
    // A variable set to nothing counts as unset; any other value wins unchecked, even when no such
    // folder exists.
    if (env != nullptr && *env != '\0') return env;
    const fs::path tree_assets = fs::path(source_dir) / "assets";
    if (program_dir.empty()) return tree_assets.string();
    const fs::path program = fs::weakly_canonical(fs::path(program_dir));
    // A program in /opt/x/bin gives /opt/x/share/stallkeeper/assets.
    const fs::path installed = (program / ".." / "share" / "stallkeeper" / "assets").lexically_normal();
    std::error_code ec;
    // An existing installed folder wins even for a program inside the source tree. The error_code
    // overload answers false on failure instead of throwing.
    if (fs::is_directory(installed, ec)) return installed.string();
    const bool built_here = inside(program, fs::weakly_canonical(fs::path(source_dir))) ||
                            (!build_dir.empty() && inside(program, fs::weakly_canonical(fs::path(build_dir))));
    // Without an installed folder, a program outside both trees still gets that path, so the
    // logged problem names where the assets were expected.
    return built_here ? tree_assets.string() : installed.string();
}

std::string asset_dir_problem(const std::string& asset_dir) {
    std::error_code ec;
    if (std::filesystem::is_directory(std::filesystem::path(asset_dir) / "pictures", ec)) return {};
    return fmt::format("no pictures folder in '{}'; set STALLKEEPER_ASSETS to the folder that holds the game's "
                       "pictures/ and sounds/",
                       asset_dir);
}

std::string default_asset_dir() {
    std::string program_dir;
    // SDL allocates this string, hence SDL_free. On null the folder stays empty, and
    // choose_asset_dir falls back to the source tree unless the variable is set.
    if (char* base = SDL_GetBasePath(); base != nullptr) {
        program_dir = base;
        SDL_free(base);
    }
    return choose_asset_dir(std::getenv("STALLKEEPER_ASSETS"), program_dir, SK_SOURCE_DIR, SK_BUILD_DIR);
}

}  // namespace sk
