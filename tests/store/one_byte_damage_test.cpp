// A real progress file with one byte changed, a hundred times over: each is either set aside,
// or kept and then takes every write, so no write is ever lost to a stale entry. And paths that
// are no file at all are never opened.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "core/progress/FirstRunDefaults.h"
#include "core/progress/ScrambledCounter.h"
#include "platform/store/sqlite_pref_store.h"
#include "store_test_support.h"

namespace sk {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::TempDir;
using test::write_file;

// What a player's file holds after a few days: the first-run keys and some progress.
std::string real_progress_file(const TempDir& dir) {
    const std::string path = dir.file("original.db");
    {
        auto opened = open_pref_store(path, false);
        Random random(18);
        write_first_run_defaults(*opened.store, random, FirstRunVariant::Menu);
        set_counter(*opened.store, "TotalScore", 4711, random);
        set_counter(*opened.store, "USLevels", 6, random);
        opened.store->set_int("Bell", 1);
        opened.store->set_string("LastLoginTime", "2026/12/24 10:00:00");
    }
    return read_file(path);
}

TEST(OneByteDamage, EveryChangeIsSetAsideOrTakesEveryLaterWrite) {
    TempDir dir;
    const std::string original = real_progress_file(dir);
    ASSERT_GE(original.size(), 4096u);
    const auto original_entries = open_pref_store(dir.file("original.db"), false).store->entries();
    int set_aside = 0, kept = 0;
    for (int n = 0; n < 100; ++n) {
        // Spread over the whole file, header and pages alike, each a different bit pattern.
        const std::size_t at = (static_cast<std::size_t>(n) * 7919u + 13u) % original.size();
        std::string bytes = original;
        bytes[at] = static_cast<char>(bytes[at] ^ (1 + n % 255));
        SCOPED_TRACE(::testing::Message() << "byte " << at);
        const std::string path = dir.file("progress-" + std::to_string(n) + ".db");
        write_file(path, bytes);

        std::vector<std::string> keys;
        {
            auto opened = open_pref_store(path, false);
            if (!opened.set_aside_path.empty()) {
                ++set_aside;
                EXPECT_TRUE(read_file(opened.set_aside_path) == bytes) << "the set-aside file changed";
                // What comes back of it is what the file held, key for key, but for the one
                // row the changed byte may lie in.
                const auto back = opened.store->entries();
                EXPECT_EQ(back.size(), opened.recovered);
                int changed_rows = 0;
                for (const auto& e : back) {
                    const auto held = std::find_if(original_entries.begin(), original_entries.end(),
                                                   [&](const PrefStore::Entry& o) { return o.key == e.key; });
                    changed_rows += held == original_entries.end() || held->is_int != e.is_int ||
                                    held->int_value != e.int_value || held->text_value != e.text_value;
                }
                EXPECT_LE(changed_rows, 1);
                continue;
            }
            ++kept;
            ASSERT_TRUE(opened.store->writable());
            // Every key the file held, and every key it should hold, gets a new value.
            for (const auto& e : opened.store->entries()) keys.push_back(e.key);
            for (const char* key : {"Golds", "TotalScore", "USLevels", "Bell", "PlateUpgrade"})
                if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.emplace_back(key);
            for (std::size_t i = 0; i < keys.size(); ++i) opened.store->set_int(keys[i], static_cast<int>(1000 + i));
        }
        auto reopened = open_pref_store(path, false);
        ASSERT_TRUE(reopened.set_aside_path.empty()) << "a file kept and written must open again";
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(reopened.store->get_int(keys[i], -1), static_cast<int>(1000 + i)) << "lost write to " << keys[i];
    }
    std::printf("%d of 100 one-byte changes set aside, %d kept and written\n", set_aside, kept);
}

TEST(NotAFile, FoldersAndFifosAreNeverOpenedNorMoved) {
    TempDir dir;
    const std::string fifo = dir.file("progress.fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = dir.file("progress.folder");
    fs::create_directory(folder);
    for (const std::string& path : {fifo, folder, std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        auto opened = open_pref_store(path, false);  // reading a FIFO would wait forever
        EXPECT_FALSE(opened.store->writable());
        EXPECT_FALSE(opened.notice.empty());
        EXPECT_TRUE(opened.set_aside_path.empty());
        EXPECT_FALSE(named_store_problem(path).empty());
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST(NotAFile, APathNamedByMistakeIsToldFromADamagedProgressFile) {
    TempDir dir;
    struct Case {
        const char* name;
        std::string bytes;
        bool refused;
    };
    const Case cases[] = {
        {"a text", "# Stallkeeper\nA cooking game.\n", true},
        {"a picture", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(200, 'p'), true},
        {"empty", "", false},
        {"cut inside the header", std::string("SQLite for", 10), false},
        {"zero-filled", std::string(8192, '\0'), false},
        {"a damaged progress file", std::string("SQLite format 3\0", 16) + std::string(3000, 'x'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file("file");
        write_file(path, c.bytes);
        EXPECT_EQ(!named_store_problem(path).empty(), c.refused) << named_store_problem(path);
    }
    EXPECT_TRUE(named_store_problem(dir.file("not-there-yet.db")).empty());
    EXPECT_FALSE(named_store_problem("").empty());
}

}  // namespace
}  // namespace sk
