/*
 * Remembers at construction whether the "-wal" and "-shm" files beside a path exist, and at
 * destruction removes the ones that appeared in between.
 */
#include "platform/store/read_leaves_nothing.h"

#include <filesystem>
#include <utility>

namespace sk::store_detail {
namespace fs = std::filesystem;

ReadLeavesNothing::ReadLeavesNothing(std::string path) : path_(std::move(path)) {
    if (path_.empty()) return;
    std::error_code ec;
    log_existed_ = fs::exists(fs::symlink_status(path_ + "-wal", ec));
    shared_memory_existed_ = fs::exists(fs::symlink_status(path_ + "-shm", ec));
}

ReadLeavesNothing::~ReadLeavesNothing() {
    if (path_.empty()) return;
    std::error_code ec;
    const fs::path log = path_ + "-wal";
    // A failed size query returns the largest value, not 0, so a log of unknown size stays.
    if (!log_existed_ && fs::is_regular_file(fs::symlink_status(log, ec)) && fs::file_size(log, ec) == 0)
        fs::remove(log, ec);
    const fs::path shared_memory = path_ + "-shm";
    if (!shared_memory_existed_ && fs::is_regular_file(fs::symlink_status(shared_memory, ec)))
        fs::remove(shared_memory, ec);
}

}  // namespace sk::store_detail
