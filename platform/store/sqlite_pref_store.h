#pragma once
// Opening the game's progress store: a SQLite file (or ":memory:"), checked when opened.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/store/pref_store.h"

namespace sk {

struct StoreOpenResult {
    std::unique_ptr<PrefStore> store;  // never null
    // Where a damaged file was moved to; empty when nothing was moved.
    std::string set_aside_path;
    // How many values of a damaged file still read and were given back (each key whose row
    // reads, checked as a normal read checks it).
    std::size_t recovered = 0;
    // A sentence for the player when their progress was lost or cannot be saved; empty otherwise.
    std::string notice;
    // Another running game has the file open: the store given is empty, lives in memory and
    // never touches the file, and the caller should not play on it.
    bool in_use = false;
    long in_use_by = 0;  // that game's process id, when known
};

// Opens or creates the store at `path` (":memory:" for one that lives in memory), creating
// missing folders. A file that is not a readable store is moved aside and a fresh one started;
// a file that cannot be written gives a store that keeps values for this run only. `fresh`
// empties the store (only for a file the player named). The store holds the file for itself
// while it lives (see `in_use`). Never throws.
StoreOpenResult open_pref_store(const std::string& path, bool fresh);

// Why a path the player named cannot be their progress file (empty, a folder, a FIFO, a file
// of another kind such as a text given by mistake), or "" when it may be one, damaged or not,
// or does not exist yet. Such a path must be refused, not opened and not moved aside.
std::string named_store_problem(const std::string& path);

}  // namespace sk
