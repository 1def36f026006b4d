#pragma once
// Owning wrappers over SQLite connections and prepared statements, and the few helpers the
// store needs around them.
#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

namespace sk::store_detail {

struct ConnectionCloser {
    void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Prepares `sql`; on failure returns null and leaves SQLite's code in `code`.
Statement prepare(sqlite3* db, std::string_view sql, int& code);

// Runs statements that return no rows we need; returns SQLite's code.
int exec(sqlite3* db, const char* sql);

// Runs a statement and returns the text of its first column in its first row ("" if none).
std::string query_text(sqlite3* db, const char* sql, int& code);

// Human-readable reason for a failed call, for the log.
std::string describe(sqlite3* db, int code);

// True when the code says the file's content is not a readable store (as opposed to a file we
// may not touch right now, which must never be moved aside).
bool means_damaged(int code);

inline bool succeeded(int code) { return code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW; }

}  // namespace sk::store_detail
