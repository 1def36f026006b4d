/*
 * Thin helpers that run SQL and report through SQLite result codes instead of exceptions.
 * query_text() builds on prepare(), whose owning handle finalizes the statement on every return.
 */
#include "platform/store/sqlite_handle.h"

#include <fmt/format.h>

namespace sk::store_detail {

Statement prepare(sqlite3* db, std::string_view sql, int& code) {
    sqlite3_stmt* raw = nullptr;
    // PERSISTENT tells SQLite that the statement will be kept and reused for long.
    code = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw,
                              nullptr);
    Statement statement(raw);
    if (code != SQLITE_OK) statement.reset();
    return statement;
}

int exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

std::string query_text(sqlite3* db, const char* sql, int& code) {
    Statement statement = prepare(db, sql, code);
    if (!statement) return {};
    code = sqlite3_step(statement.get());
    // No row leaves SQLITE_DONE in `code`, while a NULL or empty column gives SQLITE_OK, so the
    // caller can tell them apart.
    if (code != SQLITE_ROW) return {};
    const unsigned char* text = sqlite3_column_text(statement.get(), 0);
    // Copied now because the text belongs to the statement.
    std::string result = text ? reinterpret_cast<const char*>(text) : "";
    code = SQLITE_OK;
    return result;
}

std::string describe(sqlite3* db, int code) {
    const char* detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return fmt::format("{} (SQLite code {})", detail ? detail : sqlite3_errstr(code), code);
}

bool means_damaged(int code) {
    // The low byte is the primary code: 267, an extended form of SQLITE_CORRUPT, becomes 11.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

}  // namespace sk::store_detail
