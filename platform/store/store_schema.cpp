/*
 * Tells whether an open database holds the progress table, creates that table in an empty one and
 * copies its rows into the in-memory map. When a store is opened, inspect_schema goes first and
 * only reads; its answer decides whether keys_are_text or create_schema follows, and load_values
 * comes last. Callers must test SQLite's code before they use the other result.
 */
#include "platform/store/store_schema.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cstdlib>

#include "platform/store/sqlite_handle.h"

namespace sk::store_detail {
namespace {

// Written into the file header so another program's database is never mistaken for ours.
constexpr int application_id = 0x536B5072;  // "SkPr"

}  // namespace

SchemaState inspect_schema(sqlite3* db, int& code) {
    const std::string id_text = query_text(db, "PRAGMA application_id", code);
    if (!succeeded(code)) return SchemaState::Foreign;
    const long id = std::strtol(id_text.c_str(), nullptr, 10);
    // A database that never set an id reads as 0, so 0 goes on to the table checks.
    if (id != 0 && id != application_id) return SchemaState::Foreign;

    const std::string has_table =
        query_text(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", code);
    if (!succeeded(code)) return SchemaState::Foreign;
    if (has_table != "0") {
        // Another program could own a table of that name; ours reads with these columns.
        Statement probe = prepare(db, "SELECT key, kind, value FROM prefs LIMIT 0", code);
        // A missing column makes prepare fail, which is an answer here and not an error: with the
        // code reset, the caller sees Foreign instead of a failed read.
        if (!probe) {
            code = SQLITE_OK;
            return SchemaState::Foreign;
        }
        return SchemaState::Ours;
    }
    const std::string objects = query_text(db, "SELECT count(*) FROM sqlite_schema", code);
    if (!succeeded(code)) return SchemaState::Foreign;
    return objects == "0" ? SchemaState::Empty : SchemaState::Foreign;
}

int create_schema(sqlite3* db) {
    // The value column has no declared type, so SQLite keeps an int or a text as it was bound.
    // Table and id share one transaction, so a failure leaves neither behind.
    const std::string sql = fmt::format(
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS prefs ("
        "  key TEXT PRIMARY KEY NOT NULL,"
        "  kind INTEGER NOT NULL,"
        "  value"
        ") WITHOUT ROWID;"
        "PRAGMA application_id = {};"
        "COMMIT;",
        application_id);
    const int code = exec(db, sql.c_str());
    // If BEGIN itself failed, autocommit is still on and there is nothing to roll back.
    if (!succeeded(code) && !sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
    return code;
}

bool keys_are_text(sqlite3* db, int& code) {
    return query_text(db, "SELECT count(*) FROM prefs WHERE typeof(key) <> 'text'", code) == "0";
}

int load_values(sqlite3* db, StoreValues& values) {
    int code = SQLITE_OK;
    Statement rows = prepare(db, "SELECT key, kind, value FROM prefs", code);
    if (!rows) return code;
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const auto* key_text = sqlite3_column_text(rows.get(), 0);
        if (!key_text) continue;
        const int key_size = sqlite3_column_bytes(rows.get(), 0);
        std::string key(reinterpret_cast<const char*>(key_text), static_cast<std::size_t>(key_size));
        const int kind = sqlite3_column_int(rows.get(), 1);
        if (kind == kind_int) {
            values.insert_or_assign(std::move(key), static_cast<std::int32_t>(sqlite3_column_int(rows.get(), 2)));
        } else if (kind == kind_text) {
            const auto* text = sqlite3_column_text(rows.get(), 2);
            const int size = sqlite3_column_bytes(rows.get(), 2);
            values.insert_or_assign(std::move(key), std::string(text ? reinterpret_cast<const char*>(text) : "",
                                                                static_cast<std::size_t>(size)));
        } else {
            spdlog::warn("store: key '{}' has unknown kind {}; ignored", key, kind);
        }
    }
    // After any code but SQLITE_DONE the map may hold only some of the rows; readable_values
    // clears it for that reason.
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

}  // namespace sk::store_detail
