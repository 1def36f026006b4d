#pragma once
// Plays the balance and campaign tools' jobs in worker processes. The game keeps its shared
// state in static fields, so jobs run side by side only in processes of their own. Each job is
// seeded by itself, so the results are the same whatever the number of workers.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bot/balance_day.h"

namespace sk {

// What became of the jobs of a run.
struct WorkerStats {
    int workers = 1;      // processes asked for the first round
    int died = 0;         // workers that ended before sending all their results
    std::size_t replayed = 0;  // jobs played again after their worker died
    std::size_t lost = 0;      // jobs that no worker finished: left out
};

// Runs `play` for jobs 0 to count-1 across `workers` processes (1: in this process), reading
// every worker's results as they come. The jobs of a worker that dies are played again by new
// workers, a few rounds at most; a job no round finishes comes back empty. Results are in job
// order.
std::vector<std::optional<std::string>> run_jobs(std::size_t count, int workers,
                                                 const std::function<std::string(std::size_t job)>& play,
                                                 WorkerStats* stats = nullptr);

struct DayJob {
    int level = 0;
    int day = 0;  // 1 to the number of seeds
};

// `run_jobs` for bot days: the reports in the order of `jobs`; a day no worker finished comes
// back with `played` false.
std::vector<DayReport> play_days(const std::vector<DayJob>& jobs, int workers,
                                 const std::function<DayReport(const DayJob&)>& play, WorkerStats* stats = nullptr);

// Tells on standard error what became of the jobs when a worker died (`what`: "day", ...).
void report_worker_stats(const WorkerStats& stats, const char* what);

// The workers to use when none is asked for: one for each core this process may run on.
int default_workers();

}  // namespace sk
