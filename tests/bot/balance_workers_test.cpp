// The balance tool's worker processes: every day played once, each report back in its place,
// the same whatever the number of workers, and a day is played in a process of its own; pipes
// read as results come; a dead worker's days played again or left out of every figure.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "bot/balance_tool.h"
#include "bot/balance_workers.h"

namespace sk::test {
namespace {

DayReport fake_day(const DayJob& job) {
    DayReport r;
    r.level = job.level;
    r.ended = true;
    r.earned = job.level * 100 + job.day;
    r.target = 100;
    return r;
}

TEST(BalanceWorkersTest, ReportsComeBackInOrderWhateverTheWorkers) {
    std::vector<DayJob> jobs;
    for (int level : {3, 31, 40})
        for (int day = 1; day <= 7; ++day) jobs.push_back({level, day});
    const pid_t self = ::getpid();
    auto play = [self](const DayJob& job) {
        DayReport r = fake_day(job);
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
            EXPECT_TRUE(shared[i].played);
            EXPECT_EQ(shared[i].frames, 1) << "played in a worker";
        }
    }
    EXPECT_EQ(alone.front().frames, 0) << "one worker plays here";
}

TEST(BalanceWorkersTest, MoreReportsThanAPipeHoldsComeBackTheSame) {
    // Far more reports than a 64 KiB pipe holds for each worker.
    std::vector<DayJob> jobs;
    for (int level = 1; level <= 40; ++level)
        for (int day = 1; day <= 200; ++day) jobs.push_back({level, day});
    ASSERT_GT(jobs.size() * sizeof(DayReport) / 4, std::size_t{65536});
    const std::vector<DayReport> alone = play_days(jobs, 1, fake_day);
    for (const int workers : {2, 4}) {
        const std::vector<DayReport> shared = play_days(jobs, workers, fake_day);
        ASSERT_EQ(shared.size(), alone.size());
        std::size_t same = 0;
        for (std::size_t i = 0; i < jobs.size(); ++i) same += shared[i].earned == alone[i].earned && shared[i].played;
        EXPECT_EQ(same, jobs.size()) << workers << " workers";
    }
}

// A file that names a moment one worker waits for in another.
struct Marker {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("sk-workers-" + std::to_string(::getpid()) + "-" +
                                  std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    ~Marker() { std::filesystem::remove(path); }
    // True for the one caller that makes the file first.
    bool claim() const {
        const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
        if (fd < 0) return false;
        ::close(fd);
        return true;
    }
    bool wait(std::chrono::seconds limit) const {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!std::filesystem::exists(path)) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
};

TEST(BalanceWorkersTest, NoWorkerWaitsOnAFullPipeWhileAnotherIsRead) {
    // Two workers; each result is larger than a pipe. The first worker's last job waits for the
    // second worker's last job, which it reaches only if its earlier results were read meanwhile.
    const Marker marker;
    const std::string big(200 * 1024, 'x');
    const auto results = run_jobs(6, 2, [&](std::size_t job) {
        if (job == 5) marker.claim();
        if (job == 4 && !marker.wait(std::chrono::seconds(20))) return std::string("waited in vain");
        return std::to_string(job) + big;
    });
    ASSERT_EQ(results.size(), 6u);
    for (std::size_t job = 0; job < 6; ++job) {
        ASSERT_TRUE(results[job]) << job;
        EXPECT_EQ(*results[job], std::to_string(job) + big) << job;
    }
}

TEST(BalanceWorkersTest, DefaultWorkersAreTheCoresThisProcessMayUse) {
    cpu_set_t before;
    ASSERT_EQ(::sched_getaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(default_workers(), CPU_COUNT(&before));
    int first = 0;
    while (!CPU_ISSET(first, &before)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(default_workers(), 1);
    ASSERT_EQ(::sched_setaffinity(0, sizeof before, &before), 0);
}

TEST(BalanceWorkersTest, AKilledWorkersDaysArePlayedAgain) {
    std::vector<DayJob> jobs;
    for (int day = 1; day <= 8; ++day) jobs.push_back({5, day});
    const std::vector<DayReport> alone = play_days(jobs, 1, fake_day);
    const Marker marker;
    WorkerStats stats;
    const std::vector<DayReport> shared = play_days(
        jobs, 2,
        [&](const DayJob& job) {
            if (job.day == 2 && marker.claim()) ::raise(SIGKILL);  // dies once, at its first day
            return fake_day(job);
        },
        &stats);
    EXPECT_EQ(stats.died, 1);
    EXPECT_EQ(stats.replayed, 4u) << "the worker held days 2, 4, 6 and 8";
    EXPECT_EQ(stats.lost, 0u);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        EXPECT_TRUE(shared[i].played) << i;
        EXPECT_EQ(shared[i].earned, alone[i].earned) << i;
    }
}

TEST(BalanceWorkersTest, ADayThatAlwaysKillsItsWorkerIsLeftOutOfTheTable) {
    // Level 7's last day kills every worker that plays it; the level's figures count its three
    // other days only, and its target is still the level's.
    std::vector<DayJob> jobs;
    for (int level : {6, 7})
        for (int day = 1; day <= 4; ++day) jobs.push_back({level, day});
    WorkerStats stats;
    const std::vector<DayReport> reports = play_days(
        jobs, 3,
        [](const DayJob& job) {
            if (job.level == 7 && job.day == 4) ::raise(SIGKILL);
            DayReport r = fake_day(job);
            r.earned = job.day * 50;  // 50, 100, 150, 200 against 100
            return r;
        },
        &stats);
    EXPECT_EQ(stats.lost, 1u);
    EXPECT_GE(stats.died, 1);
    EXPECT_FALSE(reports[7].played);
    EXPECT_EQ(reports[7].level, 7);
    const LevelSummary six = summarize(6, {reports.begin(), reports.begin() + 4});
    const LevelSummary seven = summarize(7, {reports.begin() + 4, reports.end()});
    EXPECT_EQ(six.days, 4);
    EXPECT_EQ(six.lost, 0);
    EXPECT_EQ(seven.days, 3);
    EXPECT_EQ(seven.lost, 1);
    EXPECT_EQ(seven.median, 100);
    EXPECT_DOUBLE_EQ(seven.reach_target, 2.0 / 3.0) << "100 and 150 of 50, 100, 150";
    EXPECT_EQ(seven.target, 100);
    EXPECT_NE(balance_table({six, seven}, 0, false, false, 4).find("1 day(s) left out"), std::string::npos);
}

}  // namespace
}  // namespace sk::test
