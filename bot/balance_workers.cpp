#include "bot/balance_workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <thread>
#include <type_traits>

namespace sk {

namespace {

static_assert(std::is_trivially_copyable_v<DayReport>, "reports cross the pipe as bytes");

struct Record {
    std::size_t job = 0;
    DayReport report;
};

bool write_all(int fd, const void* data, std::size_t size) {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Reads one whole record; false at the end of the stream.
bool read_record(int fd, Record& r) {
    auto* p = reinterpret_cast<char*>(&r);
    std::size_t got = 0;
    while (got < sizeof r) {
        const ssize_t n = ::read(fd, p + got, sizeof r - got);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

int default_workers() {
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int>(n);
}

std::vector<DayReport> play_days(const std::vector<DayJob>& jobs, int workers,
                                 const std::function<DayReport(const DayJob&)>& play) {
    std::vector<DayReport> out(jobs.size());
    for (std::size_t i = 0; i < jobs.size(); ++i) out[i].level = jobs[i].level;
    if (workers > static_cast<int>(jobs.size())) workers = static_cast<int>(jobs.size());
    if (workers <= 1) {
        for (std::size_t i = 0; i < jobs.size(); ++i) out[i] = play(jobs[i]);
        return out;
    }
    std::fflush(nullptr);  // nothing buffered is written twice by the children
    std::vector<int> pipes;
    std::vector<pid_t> children;
    for (int w = 0; w < workers; ++w) {
        int fds[2];
        if (::pipe(fds) != 0) break;
        const pid_t pid = ::fork();
        if (pid < 0) {
            ::close(fds[0]);
            ::close(fds[1]);
            break;
        }
        if (pid == 0) {
            ::close(fds[0]);
            for (int other : pipes) ::close(other);
            // Worker w takes every workers-th day, starting at its own.
            for (std::size_t i = static_cast<std::size_t>(w); i < jobs.size(); i += static_cast<std::size_t>(workers)) {
                Record r;
                r.job = i;
                r.report = play(jobs[i]);
                if (!write_all(fds[1], &r, sizeof r)) break;
            }
            ::close(fds[1]);
            std::fflush(nullptr);
            ::_exit(0);
        }
        ::close(fds[1]);
        pipes.push_back(fds[0]);
        children.push_back(pid);
    }
    if (pipes.empty()) {  // no process could be started: play here
        for (std::size_t i = 0; i < jobs.size(); ++i) out[i] = play(jobs[i]);
        return out;
    }
    // The days of workers that could not be started are played here.
    for (std::size_t i = 0; i < jobs.size(); ++i)
        if (i % static_cast<std::size_t>(workers) >= pipes.size()) out[i] = play(jobs[i]);
    for (const int fd : pipes) {
        Record r;
        while (read_record(fd, r))
            if (r.job < out.size()) out[r.job] = r.report;
        ::close(fd);
    }
    for (const pid_t pid : children) ::waitpid(pid, nullptr, 0);
    return out;
}

}  // namespace sk
