// One game per progress file: while a store has the file open, another store on it, in this
// process or in another, is refused and touches nothing; the file is free again once the first
// store closes or its process dies, however it dies.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/store/sqlite_pref_store.h"
#include "store_test_support.h"

namespace sk {
namespace {

using test::TempDir;

// A second store on a held file: refused, empty, and every value set on it stays in memory.
void expect_refused(const std::string& path, pid_t holder) {
    auto second = open_pref_store(path, false);
    EXPECT_TRUE(second.in_use);
    EXPECT_EQ(second.in_use_by, static_cast<long>(holder)) << "the message can name the game that holds it";
    EXPECT_FALSE(second.notice.empty());
    EXPECT_FALSE(second.store->writable());
    EXPECT_FALSE(second.store->has_key("Golds")) << "a refused store reads nothing of the file";
    second.store->set_int("Golds", 0);
    second.store->set_int("Intruder", 1);
}

TEST(OneGamePerFile, ASecondStoreOnAHeldFileIsRefusedAndWritesNothing) {
    struct Second {
        const char* name;
        std::function<bool(const std::string&)> try_open;  // whether its expectations held
    };
    const Second seconds[] = {
        {"in this process", [](const std::string& path) {
             expect_refused(path, getpid());
             return !::testing::Test::HasFailure();
         }},
        {"in another process", [](const std::string& path) { return test::in_child([&] { expect_refused(path, getppid()); }); }},
        {"emptying it for a fresh start", [](const std::string& path) {
             return test::in_child([&] {
                 auto fresh = open_pref_store(path, true);
                 EXPECT_TRUE(fresh.in_use);
             });
         }},
    };
    for (const Second& second : seconds) {
        SCOPED_TRACE(second.name);
        TempDir dir;
        const std::string path = dir.file("progress.db");
        {
            auto first = open_pref_store(path, false);
            ASSERT_FALSE(first.in_use);
            first.store->set_int("Golds", 7);
            EXPECT_TRUE(second.try_open(path));
            first.store->set_int("Golds", 8);  // the first game goes on writing
        }
        auto after = open_pref_store(path, false);
        EXPECT_FALSE(after.in_use) << "free once the first store closed";
        EXPECT_EQ(after.store->get_int("Golds"), 8);
        EXPECT_FALSE(after.store->has_key("Intruder"));
    }
}

TEST(OneGamePerFile, AKilledGameLeavesItsFileFree) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t game = fork();
    if (game == 0) {
        auto opened = open_pref_store(path, false);
        opened.store->set_int("Golds", 5);
        const char byte = opened.in_use ? 'n' : 'y';
        [[maybe_unused]] const ssize_t written = write(ready[1], &byte, 1);
        for (;;) pause();
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'y');
    {
        auto while_alive = open_pref_store(path, false);
        EXPECT_TRUE(while_alive.in_use);
        EXPECT_EQ(while_alive.in_use_by, static_cast<long>(game));
    }
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    auto after = open_pref_store(path, false);
    EXPECT_FALSE(after.in_use);
    EXPECT_TRUE(after.store->writable());
    EXPECT_EQ(after.store->get_int("Golds"), 5) << "what the killed game wrote is kept";
}

}  // namespace
}  // namespace sk
