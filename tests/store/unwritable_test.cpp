// A store that cannot be written never stops the game: values change in memory, the store
// says it is not writable and why, and the file is caught up once writing works again.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "platform/store/sqlite_pref_store.h"
#include "store_test_support.h"

namespace sk {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::TempDir;

// Expects a store just opened on a file that can't be written, with nothing set on it yet, since
// unsaved() must start out false. The caller keeps the obstacle in place until this returns: the
// checkpoint tries the write again, and writable() must still be false after it.
void expect_goes_on_in_memory(PrefStore& store) {
    EXPECT_FALSE(store.writable());
    EXPECT_FALSE(store.problem().empty());
    EXPECT_FALSE(store.unsaved()) << "nothing is lost before something changes";
    store.set_int("Golds", 5);
    store.set_string("LastLoginTime", "2024/1/2 03:04:05");
    {
        // The batch ends with this scope, so its value has been through the batch's end as well as
        // the checkpoint by the time it is read back.
        PrefBatch batch(store);
        store.set_int("InBatch", 1);
    }
    store.checkpoint();
    EXPECT_EQ(store.get_int("Golds"), 5);
    EXPECT_EQ(store.get_string("LastLoginTime"), "2024/1/2 03:04:05");
    EXPECT_EQ(store.get_int("InBatch"), 1);
    EXPECT_FALSE(store.writable());
    EXPECT_TRUE(store.unsaved());
}

TEST(UnwritableStore, ReadOnlyFolderGivesAStoreInMemory) {
    TempDir dir;
    // 0555 takes write permission from the owner too, so the child is stopped even when the runner
    // isn't root and the child keeps the runner's user.
    chmod(dir.path().c_str(), 0555);
    EXPECT_TRUE(test::in_child(
        [&] {
            // The first path fails on creating the file, the second one step earlier, on creating
            // the missing folder "sub".
            for (const std::string& path : {dir.file("progress.db"), dir.file("sub/progress.db")}) {
                SCOPED_TRACE(path);
                auto opened = open_pref_store(path, false);
                EXPECT_FALSE(opened.notice.empty());
                expect_goes_on_in_memory(*opened.store);
            }
        },
        /*as_nobody=*/true));
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(UnwritableStore, PathUnderAFileGivesAStoreInMemory) {
    TempDir dir;
    // A file standing where a folder is needed stops root as well, so this case runs without a
    // child.
    test::write_file(dir.path() / "plain-file", "x");
    auto opened = open_pref_store(dir.file("plain-file/progress.db"), false);
    EXPECT_FALSE(opened.notice.empty());
    expect_goes_on_in_memory(*opened.store);
}

TEST(UnwritableStore, ReadOnlyFileShowsItsProgressAndStaysUntouched) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    // The temporary result ends with this statement and closes the store, so the bytes below are
    // read from a file nobody holds.
    open_pref_store(path, false).store->set_int("USLevels", 4);
    const std::string bytes = read_file(path);
    chmod(path.c_str(), 0444);
    // With 0777 the child could create files beside the database, with 0555 it can't; reading has
    // to work both ways. The trace prints the modes in decimal, 511 and 365.
    for (const mode_t folder_mode : {0777, 0555}) {
        SCOPED_TRACE(folder_mode);
        chmod(dir.path().c_str(), folder_mode);
        EXPECT_TRUE(test::in_child(
            [&] {
                auto opened = open_pref_store(path, false);
                EXPECT_TRUE(opened.set_aside_path.empty()) << "a read-only file is not a damaged one";
                EXPECT_FALSE(opened.notice.empty());
                EXPECT_EQ(opened.store->get_int("USLevels"), 4);
                expect_goes_on_in_memory(*opened.store);
            },
            /*as_nobody=*/true));
        EXPECT_EQ(read_file(path), bytes);
    }
}

// Reading a file we may not write must leave nothing beside it: a shared-memory file made then
// takes the file's read-only mode and would keep every later run from writing, long after the
// file itself is writable again.
TEST(UnwritableStore, AFileMadeReadOnlyForOneRunIsWrittenAgainOnceWritable) {
    struct Case {
        const char* name;
        bool earlier_companion;  // an earlier build's read-only run left its shared-memory file
    };
    for (const Case& c : {Case{"read-only run of this build", false}, Case{"companion left earlier", true}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // The child may run as another user than the folder's owner and needs write permission
        // here to create the companion file.
        chmod(dir.path().c_str(), 0777);
        const std::string path = dir.file("progress.db");
        open_pref_store(path, false).store->set_int("USLevels", 4);
        chmod(path.c_str(), 0444);
        EXPECT_TRUE(test::in_child(
            [&] {
                if (c.earlier_companion) {
                    sqlite3* db = nullptr;
                    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
                    // SQLite puts off reading the file until a statement needs it, so opening
                    // alone would not leave the shared-memory file behind.
                    ASSERT_EQ(sqlite3_exec(db, "SELECT * FROM prefs", nullptr, nullptr, nullptr), SQLITE_OK);
                    sqlite3_close(db);
                    ASSERT_TRUE(fs::exists(path + "-shm"));
                    return;
                }
                auto opened = open_pref_store(path, false);
                EXPECT_FALSE(opened.store->writable());
                EXPECT_EQ(opened.store->get_int("USLevels"), 4);
            },
            /*as_nobody=*/true));
        if (!c.earlier_companion) {
            EXPECT_FALSE(fs::exists(path + "-shm")) << "a shared-memory file outlived the read-only run";
            EXPECT_FALSE(fs::exists(path + "-wal"));
        }

        // Write permission for everyone, because the child may not be the file's owner.
        chmod(path.c_str(), 0666);
        EXPECT_TRUE(test::in_child(
            [&] {
                {
                    // This store must close before the path is opened again below; while it is
                    // open, a second one would be refused.
                    auto opened = open_pref_store(path, false);
                    EXPECT_TRUE(opened.store->writable()) << opened.store->problem();
                    opened.store->set_int("USLevels", 5);
                    EXPECT_FALSE(opened.store->unsaved());
                }
                EXPECT_EQ(open_pref_store(path, false).store->get_int("USLevels"), 5);
            },
            /*as_nobody=*/true));
        EXPECT_EQ(open_pref_store(path, false).store->get_int("USLevels"), 5) << "saved for the next start";
    }
}

TEST(UnwritableStore, FailedWritesAreKeptAndCaughtUpWhenWritingWorksAgain) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    {
        auto opened = open_pref_store(path, false);
        opened.store->set_int("Before", 1);
    }
    // The size limit and the signal setting apply to a whole process, hence the child. With
    // SIGXFSZ ignored, a write over the limit returns an error instead of killing the process.
    EXPECT_TRUE(test::in_child([&] {
        // A file size limit makes every write fail the way a full disk does.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit original = limit;
        auto opened = open_pref_store(path, false);
        PrefStore& store = *opened.store;
        ASSERT_TRUE(store.writable());
        store.set_int("Written", 1);
        EXPECT_FALSE(store.unsaved());

        // Only the soft limit drops, because an unprivileged process could not raise a lowered
        // hard limit again. The limit is on the position in a file: a write starting at byte 1024
        // or later fails even where the file is already longer.
        limit.rlim_cur = 1024;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        for (int i = 0; i < 20; ++i) store.set_int("During" + std::to_string(i), i);
        {
            PrefBatch batch(store);
            store.set_string("BatchText", "kept");
        }
        EXPECT_FALSE(store.writable());
        EXPECT_FALSE(store.problem().empty());
        EXPECT_EQ(store.get_int("During19"), 19);
        store.checkpoint();
        EXPECT_FALSE(store.writable()) << "still failing";
        EXPECT_TRUE(store.unsaved());

        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &original), 0);
        // Nothing is set after the limit is lifted, so this one checkpoint has to write all the
        // values kept in memory.
        store.checkpoint();
        EXPECT_TRUE(store.writable());
        EXPECT_TRUE(store.problem().empty());
        EXPECT_FALSE(store.unsaved());
    }));
    auto reopened = open_pref_store(path, false);
    EXPECT_TRUE(reopened.set_aside_path.empty());
    EXPECT_EQ(reopened.store->get_int("Before"), 1);
    EXPECT_EQ(reopened.store->get_int("During0"), 0);
    // During0 was set to 0, so its value alone would not show that the key was saved.
    EXPECT_TRUE(reopened.store->has_key("During0"));
    EXPECT_EQ(reopened.store->get_int("During19"), 19);
    EXPECT_EQ(reopened.store->get_string("BatchText"), "kept");
}

}  // namespace
}  // namespace sk
