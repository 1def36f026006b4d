#pragma once
// The one table the progress lives in, and how to tell our file from someone else's.
#include <sqlite3.h>

#include "platform/store/store_values.h"

namespace sk::store_detail {

enum class SchemaState {
    Ours,     // our table is there
    Empty,    // a new file: nothing in it yet
    Foreign,  // some other program's database
};

// Looks at the file's tables and application id; SQLite's code lands in `code`.
SchemaState inspect_schema(sqlite3* db, int& code);

// Creates our table in an empty file; returns SQLite's code.
int create_schema(sqlite3* db);

// Whether every key of our table is stored as text. A key whose stored type was damaged (a
// blob with the same letters) reads as its name but is never found by it: a write of that key
// would land in a second entry, and the stale one would win on the next start.
bool keys_are_text(sqlite3* db, int& code);

// Reads every row into `values`; returns SQLite's code. Rows of an unknown kind are skipped.
int load_values(sqlite3* db, StoreValues& values);

// The statement every set uses: insert or replace one key with its kind and value.
inline constexpr const char* upsert_sql =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
inline constexpr const char* delete_sql = "DELETE FROM prefs WHERE key = ?1";
inline constexpr const char* clear_sql = "DELETE FROM prefs";

// Values of the `kind` column.
inline constexpr int kind_int = 0;
inline constexpr int kind_text = 1;

}  // namespace sk::store_detail
