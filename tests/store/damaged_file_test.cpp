// A file that is not a readable store is moved aside with its bytes intact, never deleted,
// and the game starts with a fresh store.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <cctype>

#include "platform/store/damaged_file.h"
#include "platform/store/sqlite_pref_store.h"
#include "store_test_support.h"

namespace sk {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::TempDir;
using test::write_file;

// Opens with SQLite's default flags, which create a missing file, so the same helper can build
// another program's database from nothing or alter a store that is already there. A failed ASSERT
// returns only from this helper; the caller goes on with the failure recorded.
void run_sql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A real store with enough keys to span several pages, closed so the file holds everything.
void write_real_store(const std::string& path) {
    // The store closes when `opened` goes out of scope at the end of the function. The values
    // alone are 400 * 40 = 16000 bytes and the keys add 2290, which is more than the four
    // 4096-byte pages the scribbled-page case asks for.
    auto opened = open_pref_store(path, false);
    for (int i = 0; i < 400; ++i) opened.store->set_string("Key" + std::to_string(i), std::string(40, 'x'));
}

// "progress.db.damaged-YYYYmmdd-HHMMSS", perhaps followed by "-N".
bool is_damaged_name(const std::string& name) {
    const std::string prefix = "progress.db.damaged-";
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test.
    if (name.rfind(prefix, 0) != 0) return false;
    const std::string stamp = name.substr(prefix.size());
    // Eight digits, a dash and six digits make 15 characters, with the dash at index 8. The length
    // is tested first, so the indexing here and in the loop stays inside the string.
    if (stamp.size() < 15 || stamp[8] != '-') return false;
    for (std::size_t i = 0; i < 15; ++i)
        if (i != 8 && !std::isdigit(static_cast<unsigned char>(stamp[i]))) return false;
    // What follows the stamp may be nothing or a dash with at least one digit: "-2" passes, a lone
    // "-" does not.
    const std::string rest = stamp.substr(15);
    if (rest.empty()) return true;
    return rest.size() > 1 && rest[0] == '-' &&
           std::all_of(rest.begin() + 1, rest.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

struct DamageCase {
    const char* name;
    bool rows_still_read;  // some of the 400 rows can still be read and come back
    std::function<void(const std::string&)> make;
};

const DamageCase damage_cases[] = {
    {"garbage", false, [](const std::string& path) {
         std::string junk;
         for (int i = 0; i < 600; ++i) junk += "not a database at all ";
         write_file(path, junk);
         write_file(path + "-wal", "a log that belongs to the junk");
     }},
    // Half the pages gone: the file's own table of tables no longer reads, so nothing does.
    {"truncated store", false, [](const std::string& path) {
         write_real_store(path);
         fs::resize_file(path, fs::file_size(path) / 2);
     }},
    {"truncated store with a log not yet folded in", true, [](const std::string& path) {
         write_real_store(path);
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
         sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
         ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = 'y' WHERE key = 'Key1'", nullptr, nullptr, nullptr), SQLITE_OK);
         sqlite3_close(db);
         ASSERT_GT(fs::file_size(path + "-wal"), 0u);
         fs::resize_file(path, fs::file_size(path) / 2);
     }},
    {"store cut inside its header", false, [](const std::string& path) {
         write_real_store(path);
         fs::resize_file(path, 60);
     }},
    {"store with a scribbled page", true, [](const std::string& path) {
         write_real_store(path);
         std::string bytes = read_file(path);
         ASSERT_GT(bytes.size(), 4u * 4096);
         for (std::size_t i = 2 * 4096 + 8; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(i * 7);
         write_file(path, bytes);
     }},
    // One byte changed inside a key: the file still reads, but the keys are out of order, so a
    // later write of that key would land in a second entry and lose to the stale one.
    {"store with a key renamed in place", true, [](const std::string& path) {
         write_real_store(path);
         std::string bytes = read_file(path);
         const auto at = bytes.find("Key150");
         ASSERT_NE(at, std::string::npos);
         bytes[at + 5] = 'z';
         write_file(path, bytes);
     }},
    // One byte changed in a key's type: the letters are the same and the order holds, but the key
    // is no longer found by its name, so the same loss would follow.
    {"store with a key stored as a blob", true, [](const std::string& path) {
         write_real_store(path);
         run_sql(path, "UPDATE prefs SET key = CAST('Key150' AS BLOB) WHERE key = 'Key150'");
     }},
    {"store whose first blocks were zero-filled", false, [](const std::string& path) {
         write_real_store(path);
         std::string bytes = read_file(path);
         std::fill(bytes.begin(), bytes.begin() + 4096, '\0');
         write_file(path, bytes);
     }},
    {"another program's database", false, [](const std::string& path) {
         run_sql(path, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);");
     }},
    {"another program's table of our name", false, [](const std::string& path) {
         run_sql(path, "CREATE TABLE prefs(id INTEGER PRIMARY KEY, data BLOB); INSERT INTO prefs VALUES(1, x'00');");
     }},
};

TEST(DamagedStore, IsMovedAsideWithItsBytesAndAFreshStoreOpens) {
    for (const DamageCase& damage : damage_cases) {
        SCOPED_TRACE(damage.name);
        TempDir dir;
        const std::string path = dir.file("progress.db");
        damage.make(path);
        const std::string old_bytes = read_file(path);
        const bool had_log = fs::exists(path + "-wal");
        const std::string old_log = had_log ? read_file(path + "-wal") : "";

        auto opened = open_pref_store(path, false);
        ASSERT_FALSE(opened.set_aside_path.empty());
        EXPECT_FALSE(opened.notice.empty());
        EXPECT_TRUE(is_damaged_name(fs::path(opened.set_aside_path).filename().string())) << opened.set_aside_path;
        EXPECT_EQ(fs::path(opened.set_aside_path).parent_path(), dir.path());
        EXPECT_TRUE(read_file(opened.set_aside_path) == old_bytes) << "the set-aside file changed";
        if (had_log) {
            EXPECT_TRUE(read_file(opened.set_aside_path + "-wal") == old_log) << "its log changed";
        }

        // Every row that still reads comes back as it was written, and nothing else.
        PrefStore& store = *opened.store;
        EXPECT_TRUE(store.writable());
        const auto back = store.entries();
        EXPECT_EQ(back.size(), opened.recovered);
        EXPECT_EQ(back.empty(), !damage.rows_still_read) << back.size() << " rows came back";
        for (const auto& e : back) {
            EXPECT_EQ(e.key.rfind("Key", 0), 0u) << e.key;
            // A change still in the log is the newest value and comes back as such.
            EXPECT_TRUE(e.text_value == std::string(40, 'x') || (e.key == "Key1" && e.text_value == "y")) << e.key;
        }
        store.set_int("PlateUpgrade", 0);
        opened.store.reset();

        auto reopened = open_pref_store(path, false);
        EXPECT_TRUE(reopened.set_aside_path.empty());
        EXPECT_TRUE(reopened.notice.empty());
        EXPECT_TRUE(reopened.store->has_key("PlateUpgrade"));
        EXPECT_EQ(reopened.store->entries().size(), back.size() + 1) << "what came back is in the new file";
    }
}

// SQLite takes a zero-length file for an empty database, so nothing is lost by using it in place
// and no notice is due.
TEST(DamagedStore, EmptyFileIsANewStoreNotADamagedOne) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    write_file(path, "");
    auto opened = open_pref_store(path, false);
    EXPECT_TRUE(opened.set_aside_path.empty());
    EXPECT_TRUE(opened.notice.empty());
    EXPECT_TRUE(opened.store->writable());
}

TEST(DamagedStore, SetAsideNeverOverwritesAnEarlierOne) {
    TempDir dir;
    const fs::path file = dir.path() / "progress.db";
    // Both calls get this same instant, so their time stamps are equal and the second name has to
    // differ in some other way.
    const auto now = std::chrono::system_clock::now();
    std::string error;
    write_file(file, "first");
    const auto first = store_detail::set_aside_damaged(file, now, error);
    write_file(file, "second");
    // The side file has to follow the second name; left behind, it would sit beside whatever store
    // is created here next.
    write_file(file.string() + "-shm", "second's shm");
    const auto second = store_detail::set_aside_damaged(file, now, error);
    ASSERT_TRUE(first && second) << error;
    EXPECT_NE(*first, *second);
    EXPECT_EQ(read_file(*first), "first");
    EXPECT_EQ(read_file(*second), "second");
    EXPECT_EQ(read_file(second->string() + "-shm"), "second's shm");
    EXPECT_FALSE(fs::exists(file));
}

TEST(DamagedStore, InAReadOnlyFolderIsLeftInPlaceAndTheGameGoesOn) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    write_file(path, std::string(5000, 'z'));
    // Anyone may write the file, so it opens and is found damaged; nobody may move it.
    chmod(path.c_str(), 0666);
    // Renaming a file needs write permission on its folder, not on the file, so this is what
    // blocks the move. The TempDir destructor restores the mode before it deletes the folder.
    chmod(dir.path().c_str(), 0555);
    // Root ignores these modes, hence the child that gives up root. Failed expectations inside it
    // come back through its exit code.
    EXPECT_TRUE(test::in_child(
        [&] {
            auto opened = open_pref_store(path, false);
            EXPECT_TRUE(opened.set_aside_path.empty());
            EXPECT_FALSE(opened.notice.empty());
            EXPECT_FALSE(opened.store->writable());
            EXPECT_FALSE(opened.store->problem().empty());
            // With nothing writable on disk, a value set now must still be readable for the rest
            // of the session.
            opened.store->set_int("Golds", 3);
            EXPECT_EQ(opened.store->get_int("Golds"), 3);
        },
        /*as_nobody=*/true));
    // Checked in the parent after the child has exited, so it sees what the whole session left on
    // disk.
    EXPECT_EQ(read_file(path), std::string(5000, 'z'));
}

}  // namespace
}  // namespace sk
