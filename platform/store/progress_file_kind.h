#pragma once
// What lies at a progress file's path, told from its first bytes without opening it as a
// database (opening may write to it, and a file that is not ours must stay exactly as it was).
#include <string>

namespace sk::store_detail {

enum class ProgressFileKind {
    Missing,     // nothing there: a new store is made
    NotRegular,  // a folder, a FIFO, a device: never opened (reading a FIFO waits forever)
    Empty,       // a new store
    Store,       // starts with the SQLite header: ours, damaged or not (the open checks it)
    Cut,         // ours, damaged: shorter than a header or its start zero-filled
    Foreign,     // something else altogether (a text, a picture): never a progress file
};

ProgressFileKind progress_file_kind(const std::string& path);

// A phrase for the log and the command line ("not a regular file", "empty", ...).
std::string describe_kind(ProgressFileKind kind);

}  // namespace sk::store_detail
