// Values go in and come back, by kind, across reopening.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "platform/store/sqlite_pref_store.h"
#include "store_test_support.h"

namespace sk {
namespace {

using test::TempDir;

// The same expectations run against a store in memory and one in a file, so the two cannot drift
// apart. Each starts empty, which the first checks rely on.
TEST(StoreValues, IntsAndTextsRoundTripInMemoryAndOnDisk) {
    TempDir dir;
    for (const std::string& path : {std::string(":memory:"), dir.file("progress.db")}) {
        SCOPED_TRACE(path);
        auto opened = open_pref_store(path, false);
        PrefStore& store = *opened.store;
        EXPECT_TRUE(store.writable());
        EXPECT_TRUE(opened.notice.empty());
        EXPECT_FALSE(store.has_key("Golds"));
        EXPECT_EQ(store.get_int("Missing"), 0);
        EXPECT_EQ(store.get_int("Missing", -1), -1);
        EXPECT_EQ(store.get_string("Missing", "2022/1/1 00:00:00"), "2022/1/1 00:00:00");

        store.set_int("CustomerServed", 20);
        // The two ends of the 32-bit range would show a value that is narrowed or changes sign on
        // its way through the store.
        store.set_int("Min", INT32_MIN);
        store.set_int("Max", INT32_MAX);
        store.set_string("LastLoginTime", "2024/3/9 17:05:00");
        store.set_string("Empty", "");
        store.set_string("Chinese", "中文字");
        // A second write to a key must replace the first: 20 was stored above, and 21 must be read
        // back.
        store.set_int("CustomerServed", 21);
        EXPECT_EQ(store.get_int("CustomerServed"), 21);
        EXPECT_EQ(store.get_int("Min"), INT32_MIN);
        EXPECT_EQ(store.get_int("Max"), INT32_MAX);
        EXPECT_EQ(store.get_string("LastLoginTime"), "2024/3/9 17:05:00");
        EXPECT_TRUE(store.has_key("Empty"));
        // An empty text is a stored value, not a missing one, so the fallback "x" must not come
        // back.
        EXPECT_EQ(store.get_string("Empty", "x"), "");
        EXPECT_EQ(store.get_string("Chinese"), "中文字");
        EXPECT_FALSE(store.has_key("customerserved")) << "keys are case-sensitive";
    }
}

// A read of the wrong kind acts as if the key were missing and returns the fallback; the text "5"
// is not parsed into a number.
TEST(StoreValues, KindsDoNotMix) {
    auto opened = open_pref_store(":memory:", false);
    PrefStore& store = *opened.store;
    store.set_int("Number", 5);
    store.set_string("Text", "5");
    EXPECT_EQ(store.get_string("Number", "fallback"), "fallback");
    EXPECT_EQ(store.get_int("Text", -7), -7);
    // Writing the other kind replaces the value and its kind.
    store.set_string("Number", "now text");
    EXPECT_EQ(store.get_int("Number", -1), -1);
    EXPECT_EQ(store.get_string("Number"), "now text");
    store.set_int("Text", 9);
    EXPECT_EQ(store.get_string("Text", "gone"), "gone");
    EXPECT_EQ(store.get_int("Text"), 9);
}

TEST(StoreValues, ReopenSeesEverySetKindAndDeletion) {
    TempDir dir;
    // Neither "nested" nor "deeper" exists yet, so opening the store has to create the folders as
    // well as the file.
    const std::string path = dir.file("nested/deeper/progress.db");
    {
        auto opened = open_pref_store(path, false);
        opened.store->set_int("Fridge", 1);
        opened.store->set_string("US_TableCover", "US/base-flat-1");
        opened.store->set_string("Seven", "7");
        opened.store->set_int("Gone", 3);
        opened.store->delete_key("Gone");
        // Fridge is written twice with other changes in between, so the reopened store must show
        // the last value, 2, and not the first.
        opened.store->set_int("Fridge", 2);
    }
    auto reopened = open_pref_store(path, false);
    PrefStore& store = *reopened.store;
    EXPECT_TRUE(reopened.set_aside_path.empty());
    EXPECT_EQ(store.get_int("Fridge"), 2);
    EXPECT_EQ(store.get_string("US_TableCover"), "US/base-flat-1");
    EXPECT_EQ(store.get_int("Seven", -1), -1) << "a text stays a text after reopening";
    EXPECT_FALSE(store.has_key("Gone"));

    const auto entries = store.entries();
    // Fridge, Seven and US_TableCover remain, since Gone was deleted. The size is asserted because
    // the lines below index the list, and they expect it sorted by key, not in the order of
    // writing.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "Fridge");
    EXPECT_TRUE(entries[0].is_int);
    EXPECT_EQ(entries[1].key, "Seven");
    EXPECT_FALSE(entries[1].is_int);
    EXPECT_EQ(entries[1].text_value, "7");
    EXPECT_EQ(entries[2].key, "US_TableCover");
}

TEST(StoreValues, FreshEmptiesTheFile) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    // The returned object is a temporary that dies at the end of this statement, so the store is
    // closed before the next open.
    open_pref_store(path, false).store->set_int("PlateUpgrade", 1);
    {
        auto fresh = open_pref_store(path, true);
        EXPECT_FALSE(fresh.store->has_key("PlateUpgrade"));
        // Emptying on request is not damage, so the old contents are not kept under another name.
        EXPECT_TRUE(fresh.set_aside_path.empty());
        fresh.store->set_int("After", 1);
    }
    // An ordinary open shows that the emptying reached the file and did not merely hide the old
    // key from the session that asked for it.
    auto reopened = open_pref_store(path, false);
    EXPECT_FALSE(reopened.store->has_key("PlateUpgrade"));
    EXPECT_EQ(reopened.store->get_int("After"), 1);
}

TEST(StoreValues, CheckpointFoldsTheLogIntoTheFile) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    // The store stays open for the whole test. Closing the last connection would normally fold in
    // the log by itself, and then nothing would show that checkpoint() did the work.
    auto opened = open_pref_store(path, false);
    for (int i = 0; i < 50; ++i) opened.store->set_int("k" + std::to_string(i), i);
    // Shows that the writes are in the log before the checkpoint; otherwise the zero size below
    // would prove nothing.
    ASSERT_GT(std::filesystem::file_size(path + "-wal"), 0u);
    opened.store->checkpoint();
    EXPECT_EQ(std::filesystem::file_size(path + "-wal"), 0u);
    // The main file alone now holds everything: read it with the log out of the way.
    sqlite3* db = nullptr;
    // With immutable=1 SQLite takes the file as unchanging and ignores the log, so the count can
    // come only from the main file. The URI flag is needed for the "file:" form and its parameter
    // to be understood.
    ASSERT_EQ(sqlite3_open_v2(("file:" + path + "?immutable=1").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                              nullptr),
              SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 50);
    sqlite3_finalize(count);
    sqlite3_close(db);
}

}  // namespace
}  // namespace sk
