#pragma once
// Reading a file in write-ahead-log mode makes SQLite create its "-shm" file (and an empty
// "-wal") when they are missing, even for a connection that only reads. Made beside a file we
// may not write, they take that file's read-only mode and keep every later run from writing to
// it, long after the file itself is writable again; beside a damaged file set aside, they are
// clutter. So the ones a read made go when it is over.
#include <string>

namespace sk::store_detail {

// Notes which companions of `path` exist; when it goes, removes those that came since (a log
// only while it is empty: one with frames in it is someone's progress). Declare it before the
// connection, so it goes after the connection closed. An empty path watches nothing.
class ReadLeavesNothing {
public:
    explicit ReadLeavesNothing(std::string path);
    ~ReadLeavesNothing();
    ReadLeavesNothing(const ReadLeavesNothing&) = delete;
    ReadLeavesNothing& operator=(const ReadLeavesNothing&) = delete;

private:
    std::string path_;
    bool log_existed_ = false;
    bool shared_memory_existed_ = false;
};

}  // namespace sk::store_detail
