#include "fuzz_support.h"

#include <spdlog/spdlog.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace sk::fuzz {

void broken(std::string_view target, std::string_view promise) {
    std::fprintf(stderr, "fuzz %.*s: broken promise: %.*s\n", static_cast<int>(target.size()), target.data(),
                 static_cast<int>(promise.size()), promise.data());
    std::abort();
}

void quiet() {
    static const bool done = [] {
        spdlog::set_level(spdlog::level::off);
        return true;
    }();
    (void)done;
}

const std::string& scratch_folder() {
    static const std::string folder = [] {
        // In memory where the system offers it: the progress-file target writes and syncs a
        // database for every input, which on a disk is ten times slower.
        std::error_code probe;
        const bool memory = !std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm", probe);
        const std::filesystem::path base =
            memory ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
        std::string pattern = (base / "sk-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) broken("scratch", "cannot make a scratch folder");
        static std::string removed_at_exit;
        removed_at_exit = pattern;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(removed_at_exit, ec);
        });
        return pattern;
    }();
    return folder;
}

}  // namespace sk::fuzz
