#include "platform/store/store_copy.h"

#include <chrono>
#include <filesystem>

#include <fmt/format.h>

#include "platform/store/damaged_file.h"
#include "platform/store/sqlite_handle.h"

namespace sk {

using namespace store_detail;

std::optional<std::string> keep_copy_of_store(const std::string& path, std::string& error) {
    const std::string target = free_kept_copy_name(path, "old", std::chrono::system_clock::now()).string();
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    Connection from(raw);
    if (code != SQLITE_OK) {
        error = fmt::format("cannot open {}: {}", path, describe(from.get(), code));
        return std::nullopt;
    }
    raw = nullptr;
    code = sqlite3_open_v2(target.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
    Connection to(raw);
    // A copy that did not finish is no copy: it goes, so no half file passes for the old progress.
    const auto fail = [&](std::string why) {
        error = std::move(why);
        to.reset();
        std::error_code ec;
        std::filesystem::remove(target, ec);
        return std::nullopt;
    };
    if (code != SQLITE_OK) return fail(fmt::format("cannot create {}: {}", target, describe(to.get(), code)));
    // The backup reads through SQLite, so what the log still holds is in the copy too.
    sqlite3_backup* backup = sqlite3_backup_init(to.get(), "main", from.get(), "main");
    if (!backup) return fail(fmt::format("cannot copy {}: {}", path, describe(to.get(), sqlite3_errcode(to.get()))));
    sqlite3_backup_step(backup, -1);
    code = sqlite3_backup_finish(backup);
    if (code != SQLITE_OK) return fail(fmt::format("cannot copy {} to {}: {}", path, target, describe(to.get(), code)));
    return target;
}

}  // namespace sk
