// The balance tool's worker processes: every day played once, each report back in its place,
// the same whatever the number of workers, and a day is played in a process of its own.
#include <gtest/gtest.h>

#include <unistd.h>

#include "bot/balance_workers.h"

namespace sk::test {
namespace {

TEST(BalanceWorkersTest, ReportsComeBackInOrderWhateverTheWorkers) {
    std::vector<DayJob> jobs;
    for (int level : {3, 31, 40})
        for (int day = 1; day <= 7; ++day) jobs.push_back({level, day});
    const pid_t self = ::getpid();
    auto play = [self](const DayJob& job) {
        DayReport r;
        r.level = job.level;
        r.ended = true;
        r.earned = job.level * 100 + job.day;
        r.frames = ::getpid() == self ? 0 : 1;  // where it was played
        return r;
    };
    const std::vector<DayReport> alone = play_days(jobs, 1, play);
    for (const int workers : {2, 4, 50}) {
        SCOPED_TRACE(workers);
        const std::vector<DayReport> shared = play_days(jobs, workers, play);
        ASSERT_EQ(shared.size(), jobs.size());
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            EXPECT_EQ(shared[i].earned, alone[i].earned) << i;
            EXPECT_TRUE(shared[i].ended);
            EXPECT_EQ(shared[i].frames, 1) << "played in a worker";
        }
    }
    EXPECT_EQ(alone.front().frames, 0) << "one worker plays here";
}

}  // namespace
}  // namespace sk::test
