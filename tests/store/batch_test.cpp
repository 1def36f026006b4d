// A batch reaches the file all at once: another reader sees none of it until it ends.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>

#include "platform/store/sqlite_pref_store.h"
#include "store_test_support.h"

namespace sk {
namespace {

// What the file holds for another reader, key by value text. A second game store cannot open
// the file while the first has it, so this reads it with SQLite itself.
std::map<std::string, std::string> file_values(const std::string& path) {
    std::map<std::string, std::string> values;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* rows = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    while (rows && sqlite3_step(rows) == SQLITE_ROW)
        values[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return values;
}

TEST(StoreBatch, OtherReadersSeeAllOrNothing) {
    test::TempDir dir;
    const std::string path = dir.file("progress.db");
    auto writer = open_pref_store(path, false);
    writer.store->set_int("Before", 1);
    {
        PrefBatch outer(*writer.store);
        writer.store->set_int("A", 1);
        {
            PrefBatch inner(*writer.store);
            writer.store->set_string("B", "two");
        }
        writer.store->set_int("C", 3);
        EXPECT_EQ(writer.store->get_string("B"), "two") << "the writer reads its own batch at once";

        const auto reader = file_values(path);
        EXPECT_EQ(reader.at("Before"), "1");
        EXPECT_FALSE(reader.count("A"));
        EXPECT_FALSE(reader.count("B")) << "an inner batch's end writes nothing yet";
        EXPECT_FALSE(reader.count("C"));
    }
    const auto reader = file_values(path);
    EXPECT_EQ(reader.at("A"), "1");
    EXPECT_EQ(reader.at("B"), "two");
    EXPECT_EQ(reader.at("C"), "3");
    EXPECT_TRUE(writer.store->writable());
}

}  // namespace
}  // namespace sk
