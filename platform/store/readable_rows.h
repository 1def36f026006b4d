#pragma once
// What can still be read of a damaged progress file: every row that reads, each through the
// checks a normal read makes, so a page gone bad costs the keys on it and not the whole file.
#include <sqlite3.h>

#include <string>

#include "platform/store/store_values.h"

namespace sk::store_detail {

// The rows of our table in the file at `path` that still read: a text key, a known kind and a
// value of that kind. The table is read from its first key onwards and from its last key
// backwards, so a damaged page in the middle loses only the rows it held. Nothing is written
// into the file, its log or beside it. Empty when the file is not ours or nothing reads.
StoreValues readable_rows(const std::string& path);

// Writes `values` into our table in one transaction; returns SQLite's code.
int write_values(sqlite3* db, const StoreValues& values);

}  // namespace sk::store_detail
