// The store survives its program being killed at any moment: a writer process is killed with
// SIGKILL again and again while it writes, and after every kill the file opens cleanly and
// holds, key by key, either the value before or the value after the write in flight.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/random.h"
#include "platform/store/sqlite_pref_store.h"
#include "store_test_support.h"

namespace sk {
namespace {

constexpr int key_count = 10;
constexpr const char* writer_path_variable = "SK_STORE_WRITER_PATH";
constexpr const char* writer_report_variable = "SK_STORE_WRITER_REPORT_FD";

std::string key_name(int i) { return "k" + std::to_string(i); }

// The writer: every round sets k0..k9 to the round number, in that order, then the text "t",
// then reports the finished round on the pipe. It goes on with the round after the last one
// it finished ("t"), redoing a round it was killed in.
[[noreturn]] void run_writer(const char* path, int report_fd) {
    auto opened = open_pref_store(path, false);
    PrefStore& store = *opened.store;
    for (std::int32_t round = std::atoi(store.get_string("t", "0").c_str()) + 1;; ++round) {
        for (int i = 0; i < key_count; ++i) store.set_int(key_name(i), round);
        store.set_string("t", std::to_string(round));
        if (write(report_fd, &round, sizeof round) != sizeof round) _exit(2);
    }
}

// The test program re-executes itself as the writer; this runs before any test would.
[[maybe_unused]] const bool writer_started = [] {
    const char* path = std::getenv(writer_path_variable);
    const char* fd = std::getenv(writer_report_variable);
    if (path && fd) run_writer(path, std::atoi(fd));
    return false;
}();

struct Killed {
    std::int32_t last_reported = 0;
};

// Starts the writer, lets it run for `run_for` (counted from its first finished round when
// `once_writing`, else from its start, so some kills land while it opens the file), kills
// it, and returns the last round it said it had finished.
Killed run_and_kill(const std::string& path, std::chrono::microseconds run_for, bool once_writing) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) std::abort();
    const pid_t pid = fork();
    if (pid == 0) {
        const int report_fd = dup(fds[1]);  // dup drops close-on-exec
        setenv(writer_path_variable, path.c_str(), 1);
        setenv(writer_report_variable, std::to_string(report_fd).c_str(), 1);
        execl("/proc/self/exe", "store-writer", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    Killed killed;
    std::int32_t round = 0;
    if (once_writing) {
        pollfd wait_for{fds[0], POLLIN, 0};
        if (poll(&wait_for, 1, 10'000) == 1 && read(fds[0], &round, sizeof round) == sizeof round)
            killed.last_reported = round;
    }
    const auto deadline = std::chrono::steady_clock::now() + run_for;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd wait_for{fds[0], POLLIN, 0};
        if (poll(&wait_for, 1, static_cast<int>(left.count())) <= 0) break;
        if (read(fds[0], &round, sizeof round) == sizeof round) killed.last_reported = round;
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    while (read(fds[0], &round, sizeof round) == sizeof round) killed.last_reported = round;
    close(fds[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself";
    return killed;
}

std::string quick_check(const std::string& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return result;
}

TEST(StoreDurability, KilledWriterLeavesEveryKeyAtItsLastOrNextValue) {
    test::TempDir dir;
    const std::string path = dir.file("progress.db");
    Random random(20240521);
    std::array<std::int32_t, key_count> previous{};
    std::int32_t previous_text_round = 0;
    int kills_mid_writing = 0;
    for (int kill_number = 0; kill_number < 30; ++kill_number) {
        SCOPED_TRACE(kill_number);
        const bool once_writing = kill_number % 2 == 1;
        const auto killed =
            run_and_kill(path, std::chrono::microseconds(random.range_int(1'000, 30'000)), once_writing);
        if (killed.last_reported > previous_text_round) ++kills_mid_writing;
        if (!std::filesystem::exists(path)) {
            EXPECT_FALSE(once_writing) << "the writer wrote without a file";
            continue;  // killed before it created the store
        }

        ASSERT_EQ(quick_check(path), "ok");
        auto opened = open_pref_store(path, false);
        ASSERT_TRUE(opened.set_aside_path.empty());
        ASSERT_TRUE(opened.notice.empty());
        PrefStore& store = *opened.store;
        std::array<std::int32_t, key_count> now{};
        for (int i = 0; i < key_count; ++i) now[static_cast<std::size_t>(i)] = store.get_int(key_name(i));
        const std::int32_t text_round = std::atoi(store.get_string("t", "0").c_str());

        // Written in key order, one round at a time: each key holds this round or the one before.
        for (std::size_t i = 1; i < now.size(); ++i) {
            EXPECT_LE(now[i], now[i - 1]) << "k" << i;
            EXPECT_GE(now[i], now[0] - 1) << "k" << i;
        }
        EXPECT_LE(text_round, now.back());
        EXPECT_GE(text_round, now.back() - 1);
        // Nothing the writer saw finished is lost, and nothing goes backwards.
        EXPECT_GE(text_round, killed.last_reported);
        for (std::size_t i = 0; i < now.size(); ++i) EXPECT_GE(now[i], previous[i]);
        previous = now;
        previous_text_round = text_round;
    }
    EXPECT_GE(kills_mid_writing, 15) << "the writer was mostly killed before it wrote anything";
}

}  // namespace
}  // namespace sk
