#include "platform/store/progress_file_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

namespace sk::store_detail {
namespace {

// The process named in the lock file, when it is still running: a holder that is no game
// writes nothing, and the name left by an earlier game must not be given for it.
long read_holder(int fd) {
    char text[32] = {};
    const ssize_t got = pread(fd, text, sizeof text - 1, 0);
    if (got <= 0) return 0;
    const long pid = std::strtol(text, nullptr, 10);
    return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) ? pid : 0;
}

void write_holder(int fd) {
    const std::string text = std::to_string(static_cast<long>(getpid())) + "\n";
    if (ftruncate(fd, 0) != 0) return;
    // Only a note for the message a second game gives; the lock itself is what counts.
    [[maybe_unused]] const ssize_t written = pwrite(fd, text.data(), text.size(), 0);
}

}  // namespace

std::string lock_file_of(const std::string& progress_file) { return progress_file + "-lock"; }

ProgressFileLock ProgressFileLock::take(const std::string& progress_file) {
    ProgressFileLock lock;
    const std::string path = lock_file_of(progress_file);
    bool can_write = true;
    // Close-on-exec: a program this one starts must not go on holding the player's file.
    lock.fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (lock.fd_ < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        // A lock file made by another user or left in a folder made read-only locks as well.
        lock.fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        can_write = false;
    }
    if (lock.fd_ < 0) {
        lock.reason_ = std::strerror(errno);
        return lock;
    }
    if (flock(lock.fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            lock.state_ = State::InUse;
            lock.holder_ = read_holder(lock.fd_);
        } else {
            lock.reason_ = std::strerror(errno);
        }
        close(lock.fd_);
        lock.fd_ = -1;
        return lock;
    }
    lock.state_ = State::Held;
    if (can_write) write_holder(lock.fd_);
    return lock;
}

ProgressFileLock::~ProgressFileLock() {
    // Closing the last descriptor lets go of the lock. The file stays: removing it could let a
    // game that had just opened it lock a file nobody else would look at.
    if (fd_ >= 0) close(fd_);
}

ProgressFileLock::ProgressFileLock(ProgressFileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      state_(std::exchange(other.state_, State::Unlocked)),
      holder_(other.holder_),
      reason_(std::move(other.reason_)) {}

ProgressFileLock& ProgressFileLock::operator=(ProgressFileLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        state_ = std::exchange(other.state_, State::Unlocked);
        holder_ = other.holder_;
        reason_ = std::move(other.reason_);
    }
    return *this;
}

}  // namespace sk::store_detail
