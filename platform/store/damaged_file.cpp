/*
 * Moves a damaged store file aside under a time-stamped name that is still free, then moves its
 * SQLite companions to match. The time is passed in, so one call uses the same stamp for every
 * name it tries.
 */
#include "platform/store/damaged_file.h"

#include <fmt/format.h>

#include <ctime>

namespace sk::store_detail {
namespace fs = std::filesystem;

fs::path kept_copy_name(const fs::path& file, std::string_view tag, std::chrono::system_clock::time_point now,
                        int attempt) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // For "save.db", tag "damaged" and attempt 2 this gives "save.db.damaged-20300102-030405-2".
    std::string name = fmt::format("{}.{}-{}", file.filename().string(), tag, stamp);
    if (attempt > 1) name += fmt::format("-{}", attempt);
    return file.parent_path() / name;
}

fs::path free_kept_copy_name(const fs::path& file, std::string_view tag, std::chrono::system_clock::time_point now) {
    for (int attempt = 1;; ++attempt) {
        fs::path target = kept_copy_name(file, tag, now, attempt);
        std::error_code ec;
        // symlink_status does not follow links, so a dangling link counts as taken too. The check
        // matters because a POSIX rename silently replaces an existing file.
        if (!fs::exists(fs::symlink_status(target, ec))) return target;
    }
}

fs::path damaged_name(const fs::path& file, std::chrono::system_clock::time_point now, int attempt) {
    return kept_copy_name(file, "damaged", now, attempt);
}

std::optional<fs::path> set_aside_damaged(const fs::path& file, std::chrono::system_clock::time_point now,
                                          std::string& error) {
    const fs::path target = free_kept_copy_name(file, "damaged", now);
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        error = fmt::format("cannot move {} to {}: {}", file.string(), target.string(), ec.message());
        return std::nullopt;
    }
    // A write-ahead log left beside a new file would be replayed into it, so the companions
    // must go with the file they belong to.
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path companion = fs::path(file.string() + suffix);
        if (!fs::exists(fs::symlink_status(companion, ec))) continue;
        // The suffix goes after the whole new name, as in "save.db.damaged-20300102-030405-wal",
        // where SQLite looks for the log when the copy is opened.
        fs::rename(companion, fs::path(target.string() + suffix), ec);
        if (ec) {
            error = fmt::format("moved {} to {} but cannot move its {} file: {}", file.string(), target.string(),
                                suffix, ec.message());
            // The main file has already moved here, so an empty result does not mean that nothing
            // changed; the error text tells the two cases apart.
            return std::nullopt;
        }
    }
    return target;
}

}  // namespace sk::store_detail
