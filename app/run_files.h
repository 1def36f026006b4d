#pragma once
// The files a run is told to read and write, checked against each other before anything
// opens: an output that is the progress file (or one of its companions) would wipe the
// player's progress, and a recording written over the replay being read would lose it.
#include <string>

#include "app/options.h"
#include "app/script.h"

namespace sk {

// True when `a` and `b` name one file: the same file on disk when both exist, otherwise the
// same absolute path once "." and ".." and links in their folders are resolved.
bool same_file(const std::string& a, const std::string& b);

// True when `path` is the progress file at `store` or its "-wal", "-shm", "-journal" or "-lock"
// file.
bool is_part_of_store(const std::string& path, const std::string& store);

// The problem, naming both options, or "" when the files of the run keep apart. `store` is the
// progress file the run opens (":memory:" for none); `script` the parsed --script, if any.
std::string run_file_conflict(const Options& o, const std::string& store, const Script* script);

// The problem, naming the option, when an output of the run (--record, --dump, --screenshot)
// has no folder to go in or names a folder itself, or "" when each can be written. Checked
// before the run, so a long run never ends by losing what it was asked to write.
std::string run_output_problem(const Options& o);

}  // namespace sk
