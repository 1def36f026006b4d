#pragma once
// One game per progress file. Two games writing one file would each write back what they read
// when they started and undo the other's purchases and days; so the store takes an advisory
// lock on "<file>-lock" beside the file for as long as it is open. The system lets go of it when
// the process ends, however it ends, so a game that was killed never locks a player out.
#include <string>

namespace sk::store_detail {

class ProgressFileLock {
public:
    enum class State {
        Held,     // this store holds the file
        InUse,    // another store, in this process or another, holds it
        Unlocked, // no lock file can be made or opened (a read-only folder): nothing is held
    };

    ProgressFileLock() = default;
    // Tries once, without waiting.
    static ProgressFileLock take(const std::string& progress_file);
    ~ProgressFileLock();
    ProgressFileLock(ProgressFileLock&& other) noexcept;
    ProgressFileLock& operator=(ProgressFileLock&& other) noexcept;
    ProgressFileLock(const ProgressFileLock&) = delete;
    ProgressFileLock& operator=(const ProgressFileLock&) = delete;

    State state() const { return state_; }
    // The process that holds the file when it is in use, as it wrote itself into the lock file
    // (0 when unknown).
    long holder() const { return holder_; }
    // Why nothing is held, when `Unlocked`.
    const std::string& reason() const { return reason_; }

private:
    int fd_ = -1;
    State state_ = State::Unlocked;
    long holder_ = 0;
    std::string reason_;
};

// The lock file of a progress file.
std::string lock_file_of(const std::string& progress_file);

}  // namespace sk::store_detail
