#include "platform/store/readable_rows.h"

#include <spdlog/spdlog.h>

#include <limits>
#include <string_view>
#include <vector>

#include "platform/store/progress_file_kind.h"
#include "platform/store/read_leaves_nothing.h"
#include "platform/store/sqlite_handle.h"
#include "platform/store/store_schema.h"

namespace sk::store_detail {
namespace {

// The row the statement stands on, when it passes the checks of a normal read.
bool take_row(sqlite3_stmt* row, StoreValues& values, bool keep_earlier) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return false;
    const auto* key_text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    if (!key_text) return false;
    std::string key(key_text, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
    if (keep_earlier && values.find(key) != values.end()) return false;
    const int kind = sqlite3_column_int(row, 1);
    const int type = sqlite3_column_type(row, 2);
    if (kind == kind_int && type == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(row, 2);
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
            return false;
        values.insert_or_assign(std::move(key), static_cast<std::int32_t>(number));
        return true;
    }
    if (kind == kind_text && type == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        values.insert_or_assign(std::move(key), std::string(text ? text : "", static_cast<std::size_t>(
                                                                                  sqlite3_column_bytes(row, 2))));
        return true;
    }
    return false;
}

// Reads rows in the statement's order until the end or the first row that does not read,
// noting the last key it read; returns whether the end was reached.
bool read_rows(sqlite3_stmt* rows, StoreValues& values, bool keep_earlier, std::string* last_key = nullptr) {
    int code = SQLITE_OK;
    while ((code = sqlite3_step(rows)) == SQLITE_ROW) {
        take_row(rows, values, keep_earlier);
        if (last_key && sqlite3_column_type(rows, 0) == SQLITE_TEXT) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
            last_key->assign(key ? key : "", static_cast<std::size_t>(sqlite3_column_bytes(rows, 0)));
        }
    }
    sqlite3_reset(rows);
    return code == SQLITE_DONE;
}

// The smallest key past every key that starts with all of `key` but its last character raised
// by one, shortening `key` while its last character cannot be raised; "" when none is left.
// From "Key123": "Key124"; from "Ke\xff": "Kf".
std::string next_start(std::string key) {
    while (!key.empty() && static_cast<unsigned char>(key.back()) == 0xFF) key.pop_back();
    if (!key.empty()) key.back() = static_cast<char>(static_cast<unsigned char>(key.back()) + 1);
    return key;
}

// Keys are compared byte by byte, so a read that stops at a damaged page starts again a little
// past the last key it read, going down the tree to the page that holds that key; when that
// page does not read either, a little further on. Each start lies past the one before, so the
// walk ends; the cap keeps it short on a file that is damaged all through.
constexpr int kMostStarts = 20000;

void read_past_damage(sqlite3_stmt* from, std::string last, StoreValues& values) {
    std::string start = last.empty() ? std::string(1, '\x01') : next_start(last);
    for (int tries = 0; tries < kMostStarts && !start.empty(); ++tries) {
        sqlite3_bind_text(from, 1, start.data(), static_cast<int>(start.size()), SQLITE_STATIC);
        std::string read_to;
        if (read_rows(from, values, true, &read_to)) return;
        start = next_start(read_to.empty() ? start : read_to);
    }
}

}  // namespace

StoreValues readable_rows(const std::string& path) {
    StoreValues values;
    if (progress_file_kind(path) != ProgressFileKind::Store) return values;
    const ReadLeavesNothing companions(path);
    int code = SQLITE_OK;
    sqlite3* raw = nullptr;
    code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    const Connection db(raw);
    if (code != SQLITE_OK) return values;
    if (inspect_schema(db.get(), code) != SchemaState::Ours) return values;
    Statement forward = prepare(db.get(), "SELECT key, kind, value FROM prefs", code);
    if (!forward) return values;
    std::string last;
    if (read_rows(forward.get(), values, false, &last)) return values;

    // A page did not read. Rows met again keep what was read first, as a normal read keeps
    // the last of two rows with one key.
    Statement from = prepare(db.get(), "SELECT key, kind, value FROM prefs WHERE key >= ?1 ORDER BY key", code);
    if (from) read_past_damage(from.get(), last, values);
    Statement backward = prepare(db.get(), "SELECT key, kind, value FROM prefs ORDER BY key DESC", code);
    if (backward) read_rows(backward.get(), values, true);
    return values;
}

int write_values(sqlite3* db, const StoreValues& values) {
    int code = SQLITE_OK;
    Statement upsert = prepare(db, upsert_sql, code);
    if (!upsert) return code;
    code = exec(db, "BEGIN IMMEDIATE");
    for (auto it = values.begin(); succeeded(code) && it != values.end(); ++it) {
        const auto& [key, value] = *it;
        sqlite3_bind_text(upsert.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            sqlite3_bind_int(upsert.get(), 2, kind_int);
            sqlite3_bind_int(upsert.get(), 3, *number);
        } else {
            const auto& text = std::get<std::string>(value);
            sqlite3_bind_int(upsert.get(), 2, kind_text);
            sqlite3_bind_text(upsert.get(), 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        code = sqlite3_step(upsert.get());
        sqlite3_reset(upsert.get());
    }
    if (succeeded(code)) code = exec(db, "COMMIT");
    if (!succeeded(code) && !sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
    return code;
}

}  // namespace sk::store_detail
