#pragma once
// Plays the balance tool's days in worker processes, one day at a time a worker. The game keeps
// its shared state in static fields, so days run side by side only in processes of their own.
// Each day is seeded by itself, so the reports are the same whatever the number of workers.
#include <functional>
#include <vector>

#include "bot/balance_day.h"

namespace sk {

struct DayJob {
    int level = 0;
    int day = 0;  // 1 to the number of seeds
};

// Runs `play` for every job across `workers` processes (1: in this process) and returns the
// reports in the order of `jobs`. A worker that dies leaves its days as not ended.
std::vector<DayReport> play_days(const std::vector<DayJob>& jobs, int workers,
                                 const std::function<DayReport(const DayJob&)>& play);

// The workers to use when none is asked for: one a core.
int default_workers();

}  // namespace sk
