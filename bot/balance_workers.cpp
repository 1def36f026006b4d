/*
 * Runs numbered jobs in forked worker processes and gathers their results as bytes over one pipe
 * per worker. run_jobs plays rounds: play_round deals the jobs out, reads the pipes until they
 * close and reaps the workers, and the jobs whose slot in the results is still empty go into the
 * next round. take_records rebuilds whole records from whatever pieces read gives. play_days wraps
 * this for DayReport, copying each report's raw bytes into the record and back.
 */
#include "bot/balance_workers.h"

#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>
#include <type_traits>

namespace sk {

namespace {

static_assert(std::is_trivially_copyable_v<DayReport>, "reports cross the pipe as bytes");

// A result crosses the pipe as its job number and length, then its bytes.
struct RecordHead {
    // The place in the round's job list, not the caller's job number: in a replay round with jobs
    // 4 and 9 left, job 9 travels as 1.
    std::uint64_t job = 0;
    std::uint64_t size = 0;
};

// A round of a run gives up re-forking after this many rounds; the jobs left are lost.
constexpr int kRounds = 3;

// write may take part of the data, so the loop goes on from where it stopped; an interrupted call
// is tried again, and other failures give false.
bool write_all(int fd, const void* data, std::size_t size) {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string pending;  // bytes read and not yet a whole record
    std::size_t expected = 0, received = 0;
};

// Takes the whole records at the front of `w.pending` into `out`.
void take_records(Worker& w, std::vector<std::optional<std::string>>& out, const std::vector<std::size_t>& jobs) {
    // A head is 16 bytes: with 50 bytes pending and a record of 40, the 34 after the head are too
    // few, so all 50 wait for the next read.
    std::size_t at = 0;
    while (w.pending.size() - at >= sizeof(RecordHead)) {
        RecordHead head;
        std::memcpy(&head, w.pending.data() + at, sizeof head);
        if (w.pending.size() - at - sizeof head < head.size) break;
        if (head.job < jobs.size()) {
            out[jobs[head.job]] = w.pending.substr(at + sizeof head, head.size);
            ++w.received;
        }
        at += sizeof head + head.size;
    }
    w.pending.erase(0, at);
}

// One round: the jobs in `jobs` (indexes into `out`) across `workers` processes. Fills what came
// back; returns the number of workers that died.
int play_round(const std::vector<std::size_t>& jobs, int workers, const std::function<std::string(std::size_t)>& play,
               std::vector<std::optional<std::string>>& out) {
    std::fflush(nullptr);  // nothing buffered is written twice by the children
    std::vector<Worker> started;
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
            // Otherwise this child would hold copies of the other pipes' reading ends, and those
            // workers' writes would not fail once the parent is gone.
            for (const Worker& other : started) ::close(other.fd);
            // Worker w takes every workers-th job of the round, starting at its own.
            for (std::size_t i = static_cast<std::size_t>(w); i < jobs.size(); i += static_cast<std::size_t>(workers)) {
                const std::string bytes = play(jobs[i]);
                const RecordHead head{i, bytes.size()};
                if (!write_all(fds[1], &head, sizeof head) || !write_all(fds[1], bytes.data(), bytes.size())) break;
            }
            ::close(fds[1]);
            // _exit leaves out the usual flush of the standard streams, as well as the exit
            // handlers and static destructors copied from the parent.
            std::fflush(nullptr);
            ::_exit(0);
        }
        ::close(fds[1]);
        // The parent's writing end is closed before the next fork, so the worker holds the last
        // one and its pipe reports end of file when it exits or dies.
        Worker worker;
        worker.pid = pid;
        worker.fd = fds[0];
        // Same stride as in the child: with 7 jobs and 3 workers, worker 0 has jobs 0, 3 and 6,
        // and the others two each.
        for (std::size_t i = static_cast<std::size_t>(w); i < jobs.size(); i += static_cast<std::size_t>(workers))
            ++worker.expected;
        started.push_back(std::move(worker));
    }
    if (started.empty()) {  // no process could be started: play here
        for (const std::size_t job : jobs) out[job] = play(job);
        return 0;
    }
    // The jobs of workers that could not be started are played here.
    for (std::size_t i = 0; i < jobs.size(); ++i)
        if (i % static_cast<std::size_t>(workers) >= started.size()) out[jobs[i]] = play(jobs[i]);

    // Every pipe is read as its results come, so no worker waits on a full pipe.
    std::vector<pollfd> polls;
    std::vector<char> chunk(1 << 16);
    for (;;) {
        polls.clear();
        for (const Worker& w : started)
            if (w.fd >= 0) polls.push_back({w.fd, POLLIN, 0});
        if (polls.empty()) break;
        if (::poll(polls.data(), polls.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (const pollfd& p : polls) {
            if (p.revents == 0) continue;
            for (Worker& w : started) {
                if (w.fd != p.fd) continue;
                const ssize_t n = ::read(w.fd, chunk.data(), chunk.size());
                if (n < 0 && errno == EINTR) break;
                // End of file or an error: -1 takes the worker out of the next poll. A half-sent
                // record left in pending is dropped and its job stays empty.
                if (n <= 0) {
                    ::close(w.fd);
                    w.fd = -1;
                    break;
                }
                w.pending.append(chunk.data(), static_cast<std::size_t>(n));
                take_records(w, out, jobs);
                break;
            }
        }
    }
    for (const Worker& w : started)
        if (w.fd >= 0) ::close(w.fd);
    int died = 0;
    for (const Worker& w : started) {
        int status = 0;
        while (::waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
        }
        const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // A worker that stopped early because a write failed still exits with 0, so the count of
        // received results is checked as well.
        if (!clean || w.received < w.expected) ++died;
    }
    return died;
}

}  // namespace

int default_workers() {
    // The affinity mask can be smaller than the machine, for instance when the run is pinned to a
    // few cores.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0) return n;
    }
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int>(n);
}

void report_worker_stats(const WorkerStats& s, const char* what) {
    if (s.died == 0) return;
    std::fprintf(stderr, "stallkeeper: %d worker%s died; %zu %s(s) played again", s.died, s.died == 1 ? "" : "s",
                 s.replayed, what);
    if (s.lost > 0) std::fprintf(stderr, ", %zu %s(s) no worker finished, left out of every figure", s.lost, what);
    std::fputc('\n', stderr);
}

std::vector<std::optional<std::string>> run_jobs(std::size_t count, int workers,
                                                 const std::function<std::string(std::size_t)>& play,
                                                 WorkerStats* stats) {
    std::vector<std::optional<std::string>> out(count);
    WorkerStats local;
    WorkerStats& s = stats ? *stats : local;
    s = WorkerStats{};
    s.workers = workers;
    if (workers <= 1 || count <= 1) {
        for (std::size_t i = 0; i < count; ++i) out[i] = play(i);
        return out;
    }
    std::vector<std::size_t> left(count);
    for (std::size_t i = 0; i < count; ++i) left[i] = i;
    for (int round = 0; round < kRounds && !left.empty(); ++round) {
        // Counted for each round, so a job played in all three rounds adds 2.
        if (round > 0) s.replayed += left.size();
        // No more workers than jobs, so each has at least one: 2 jobs left of a run with 8 workers
        // start 2.
        const int n = workers < static_cast<int>(left.size()) ? workers : static_cast<int>(left.size());
        s.died += play_round(left, n, play, out);
        std::vector<std::size_t> missing;
        for (const std::size_t job : left)
            if (!out[job]) missing.push_back(job);
        left = std::move(missing);
    }
    s.lost = left.size();
    return out;
}

std::vector<DayReport> play_days(const std::vector<DayJob>& jobs, int workers,
                                 const std::function<DayReport(const DayJob&)>& play, WorkerStats* stats) {
    const auto results = run_jobs(
        jobs.size(), workers,
        [&](std::size_t i) {
            const DayReport r = play(jobs[i]);
            return std::string(reinterpret_cast<const char*>(&r), sizeof r);
        },
        stats);
    std::vector<DayReport> out(jobs.size());
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        // Set first so that a lost day still tells its level; a report that arrived overwrites the
        // whole struct.
        out[i].level = jobs[i].level;
        if (results[i] && results[i]->size() == sizeof(DayReport))
            std::memcpy(&out[i], results[i]->data(), sizeof(DayReport));
        else
            out[i].played = false;
    }
    return out;
}

}  // namespace sk
