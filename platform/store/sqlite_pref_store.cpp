#include "platform/store/sqlite_pref_store.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <optional>

#include "platform/store/cached_sqlite_store.h"
#include "platform/store/damaged_file.h"
#include "platform/store/progress_file_kind.h"
#include "platform/store/read_leaves_nothing.h"
#include "platform/store/readable_rows.h"
#include "platform/store/sqlite_handle.h"
#include "platform/store/store_messages.h"
#include "platform/store/store_schema.h"

namespace sk {
namespace {
using namespace store_detail;
namespace fs = std::filesystem;

enum class Outcome {
    Ready,        // open, checked, table there, values loaded
    Damaged,      // not a readable store: move it aside
    Unavailable,  // may not be opened or written right now: leave it alone
};

struct Attempt {
    Outcome outcome = Outcome::Unavailable;
    Connection db;
    StoreValues values;
    int code = SQLITE_OK;
    std::string reason;
};

Attempt failed(sqlite3* db, int code, std::string_view what) {
    Attempt attempt;
    attempt.outcome = means_damaged(code) ? Outcome::Damaged : Outcome::Unavailable;
    attempt.code = code;
    attempt.reason = fmt::format("{}: {}", what, describe(db, code));
    return attempt;
}

Attempt damaged(std::string reason) {
    Attempt attempt;
    attempt.outcome = Outcome::Damaged;
    attempt.code = SQLITE_CORRUPT;
    attempt.reason = std::move(reason);
    return attempt;
}

Connection open_connection(const std::string& path, int flags, int& code) {
    sqlite3* raw = nullptr;
    code = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    Connection db(raw);
    if (db) sqlite3_extended_result_codes(db.get(), 1);
    return db;
}

// Looks at the first bytes before SQLite does: SQLite may write to a file it opens (its log
// and header), and a file that is not ours must be moved aside exactly as it was.
std::optional<std::string> header_problem(const std::string& path) {
    switch (const ProgressFileKind kind = progress_file_kind(path)) {
        case ProgressFileKind::Missing:
        case ProgressFileKind::Empty:
        case ProgressFileKind::Store: return std::nullopt;
        default: return describe_kind(kind);
    }
}

std::string first_line(std::string text) {
    const auto end = text.find('\n');
    if (end != std::string::npos) text.resize(end);
    if (text.size() > 200) text.resize(200);
    return text;
}

Attempt open_file(const std::string& path) {
    if (auto problem = header_problem(path)) return damaged(*problem);
    int code = SQLITE_OK;
    Connection db = open_connection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, code);
    if (code != SQLITE_OK) return failed(db.get(), code, "cannot open");
    // Until the file is known to be ours, closing must not fold a log into it.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Opening may wait for another writer; playing should not.
    sqlite3_busy_timeout(db.get(), 2000);
    if (sqlite3_db_readonly(db.get(), "main") == 1) return failed(nullptr, SQLITE_READONLY, "read-only file");

    // Only reads until the file is known to be ours. The full check, not the quick one: a key
    // changed in place breaks the key order, which only the full check sees, and a file kept
    // with it would take later writes into a duplicate entry that loses on the next start. A
    // progress file is a few kilobytes, so this costs next to nothing.
    const std::string check = query_text(db.get(), "PRAGMA integrity_check", code);
    if (!succeeded(code)) return failed(db.get(), code, "cannot read");
    if (check != "ok") return damaged(fmt::format("integrity_check says: {}", first_line(check)));
    const SchemaState state = inspect_schema(db.get(), code);
    if (!succeeded(code)) return failed(db.get(), code, "cannot read tables");
    if (state == SchemaState::Foreign) return damaged("the file is another program's database");
    if (state == SchemaState::Ours) {
        const bool text_keys = keys_are_text(db.get(), code);
        if (!succeeded(code)) return failed(db.get(), code, "cannot read keys");
        if (!text_keys) return damaged("a key is not stored as text");
    }

    const std::string mode = query_text(db.get(), "PRAGMA journal_mode=WAL", code);
    if (!succeeded(code)) return failed(db.get(), code, "cannot switch to the write-ahead log");
    if (mode != "wal") return failed(nullptr, SQLITE_READONLY, fmt::format("journal stays '{}'", mode));
    // A checkpoint syncs the disk and can stall a frame for tens of milliseconds, so the log
    // is folded in mainly by checkpoint() at quiet moments (background, quit, loading); the
    // automatic one only keeps a long session from growing the log past about 16 MB.
    code = exec(db.get(), "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=4000;");
    if (!succeeded(code)) return failed(db.get(), code, "cannot set up");
    if (state == SchemaState::Empty) {
        code = create_schema(db.get());
        if (!succeeded(code)) return failed(db.get(), code, "cannot create the table");
    }

    Attempt attempt;
    code = load_values(db.get(), attempt.values);
    if (!succeeded(code)) return failed(db.get(), code, "cannot read values");
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_busy_timeout(db.get(), 20);
    attempt.outcome = Outcome::Ready;
    attempt.db = std::move(db);
    return attempt;
}

std::string file_uri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

StoreValues read_values_leaving_nothing(const std::string& name, int flags) {
    StoreValues values;
    const ReadLeavesNothing companions(name.rfind("file:", 0) == 0 ? std::string() : name);
    int code = SQLITE_OK;
    Connection db = open_connection(name, flags, code);
    if (code != SQLITE_OK || !succeeded(load_values(db.get(), values))) values.clear();
    return values;
}

// Best effort for a file we may not write: show the player what it holds this run.
StoreValues readable_values(const std::string& path) {
    StoreValues values = read_values_leaving_nothing(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
    if (!values.empty()) return values;
    // A read-only folder can keep SQLite from reading a WAL file; read the main file as it is.
    return read_values_leaving_nothing(file_uri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX);
}

// A shared-memory file or an empty log we may not write, beside a progress file we may, were
// left by a read-only run of an earlier build and would keep every write from the file. No
// game has them open (the caller holds the file's lock) and SQLite builds them again, so they
// go. A log with frames in it is progress and stays.
void remove_stale_companions(const std::string& path) {
    if (access(path.c_str(), W_OK) != 0) return;
    for (const char* suffix : {"-shm", "-wal"}) {
        const std::string companion = path + suffix;
        std::error_code ec;
        if (!fs::is_regular_file(companion, ec) || access(companion.c_str(), W_OK) == 0) continue;
        if (std::string_view(suffix) == "-wal" && fs::file_size(companion, ec) != 0) continue;
        if (fs::remove(companion, ec))
            spdlog::info("store {}: removed its {} file, which could not be written, left by a read-only run", path,
                         suffix);
    }
}

StoreOpenResult in_memory_only(const std::string& label, StoreValues values, std::string problem,
                               std::string_view notice) {
    StoreOpenResult result;
    result.store = std::make_unique<CachedSqliteStore>(nullptr, label, std::move(values), std::move(problem));
    result.notice = std::string(notice);
    return result;
}

StoreOpenResult open_memory_store() {
    int code = SQLITE_OK;
    Connection db = open_connection(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, code);
    if (code == SQLITE_OK) code = create_schema(db.get());
    if (!succeeded(code)) {
        spdlog::error("store: cannot create an in-memory database: {}", describe(db.get(), code));
        return in_memory_only(":memory:", {}, problem_for(code), {});
    }
    StoreOpenResult result;
    result.store = std::make_unique<CachedSqliteStore>(std::move(db), ":memory:", StoreValues{});
    return result;
}

}  // namespace

std::string named_store_problem(const std::string& path) {
    if (path.empty()) return "an empty name names no file";
    const ProgressFileKind kind = progress_file_kind(path);
    if (kind == ProgressFileKind::NotRegular || kind == ProgressFileKind::Foreign) return describe_kind(kind);
    return {};
}

StoreOpenResult open_pref_store(const std::string& path, bool fresh) {
    if (path == ":memory:") return open_memory_store();

    const fs::path file(path);
    if (progress_file_kind(path) == ProgressFileKind::NotRegular) {
        spdlog::error("store {}: not a regular file, progress will not be saved", path);
        return in_memory_only(path, {}, problem_for(SQLITE_CANTOPEN), unsaved_notice);
    }
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) {
        spdlog::error("store {}: cannot create its folder, progress will not be saved: {}", path, ec.message());
        return in_memory_only(path, {}, problem_for(SQLITE_CANTOPEN), unsaved_notice);
    }

    ProgressFileLock lock = ProgressFileLock::take(path);
    if (lock.state() == ProgressFileLock::State::InUse) {
        spdlog::error("store {}: another running game{} has it open; it is left to that game", path,
                      lock.holder() > 0 ? fmt::format(" (process {})", lock.holder()) : std::string());
        StoreOpenResult busy = in_memory_only(path, {}, problem_for(SQLITE_BUSY), in_use_notice);
        busy.in_use = true;
        busy.in_use_by = lock.holder();
        return busy;
    }
    if (lock.state() == ProgressFileLock::State::Unlocked)
        spdlog::warn("store {}: cannot make its lock file ({}); a second game on it would not be noticed", path,
                     lock.reason());
    if (lock.state() == ProgressFileLock::State::Held) remove_stale_companions(path);
    const auto holding = [&lock](StoreOpenResult opened) {
        static_cast<CachedSqliteStore&>(*opened.store).keep_lock(std::move(lock));
        return opened;
    };

    Attempt attempt = open_file(path);
    StoreOpenResult result;
    // The rows of a damaged file that still read, given back to the fresh store.
    StoreValues recovered;
    if (attempt.outcome == Outcome::Damaged) {
        attempt.db.reset();
        std::string error;
        const auto aside = set_aside_damaged(file, std::chrono::system_clock::now(), error);
        if (!aside) {
            spdlog::error("store {}: not a readable store ({}) and it cannot be moved aside: {}", path, attempt.reason,
                          error);
            StoreValues readable = fresh ? StoreValues{} : readable_rows(path);
            const std::size_t count = readable.size();
            StoreOpenResult kept = in_memory_only(path, std::move(readable), problem_for(SQLITE_CORRUPT),
                                                  damaged_kept_notice);
            kept.recovered = count;
            return holding(std::move(kept));
        }
        if (!fresh) recovered = readable_rows(aside->string());
        spdlog::warn("store {}: not a readable store ({}); it was moved to {} and a fresh store started with the {} "
                     "values that still read",
                     path, attempt.reason, aside->string(), recovered.size());
        result.set_aside_path = aside->string();
        result.recovered = recovered.size();
        result.notice = recovered.empty() ? std::string(damaged_notice) : recovered_notice(recovered.size());
        attempt = open_file(path);
        if (attempt.outcome == Outcome::Ready && !recovered.empty()) {
            const int code = write_values(attempt.db.get(), recovered);
            if (!succeeded(code)) attempt = failed(attempt.db.get(), code, "cannot write the values that still read");
        }
        for (auto& [key, value] : recovered) attempt.values.insert_or_assign(key, std::move(value));
    }

    if (attempt.outcome != Outcome::Ready) {
        spdlog::error("store {}: progress will not be saved this run: {}", path, attempt.reason);
        StoreValues values = fresh ? StoreValues{} : result.set_aside_path.empty() ? readable_values(path)
                                                                                   : std::move(attempt.values);
        StoreOpenResult fallback = in_memory_only(path, std::move(values), problem_for(attempt.code),
                                                  result.notice.empty() ? unsaved_notice : damaged_kept_notice);
        fallback.set_aside_path = result.set_aside_path;
        fallback.recovered = result.recovered;
        return holding(std::move(fallback));
    }

    if (fresh && !attempt.values.empty()) {
        const int code = exec(attempt.db.get(), clear_sql);
        if (!succeeded(code)) {
            spdlog::error("store {}: cannot empty it for a fresh start: {}", path, describe(attempt.db.get(), code));
            return holding(in_memory_only(path, {}, problem_for(code), unsaved_notice));
        }
        attempt.values.clear();
    }
    result.store = std::make_unique<CachedSqliteStore>(std::move(attempt.db), path, std::move(attempt.values));
    return holding(std::move(result));
}

}  // namespace sk
