// What a new player starts with, by where the game first starts, and that the defaults never
// touch a store that already has them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/progress/Currency.h"
#include "core/progress/EncryptionHandler64.h"
#include "core/progress/FirstRunDefaults.h"
#include "core/progress/ScrambledCounter.h"
#include "core/progress/ScrambledCounterKeys.h"
#include "platform/store/sqlite_pref_store.h"
#include "../store/store_test_support.h"

namespace sk {
namespace {

// Runs write_first_run_defaults on stores prepared in different ways, then reads the stores back
// through the currency and counter functions and as raw entries. Each test opens a store of its
// own and seeds its Random with a fixed number. looks_scrambled judges a text by its three dashes
// alone, so it shows the form a value is stored in, while get_counter shows the number it stands
// for. The last test ties the list of scrambled keys to what the defaults really write, so a
// counter added on one side alone makes it fail.
bool looks_scrambled(const std::string& text) { return std::count(text.begin(), text.end(), '-') == 3; }

TEST(FirstRunDefaults, MenuAndLevelSceneStartsDifferOnlyInCurrenciesAndUpgrade2) {
    struct Case {
        FirstRunVariant variant;
        std::int32_t golds;
        std::int32_t coins;
        bool has_upgrade2;
        std::size_t key_count;
    };
    // The key counts differ by one, which is Upgrade2 itself. A level scene start reads 0 for both
    // currencies where a menu start reads 1 and 100.
    for (const Case& c : {Case{FirstRunVariant::Menu, 1, 100, true, 43}, Case{FirstRunVariant::LevelScene, 0, 0, false, 42}}) {
        SCOPED_TRACE(c.golds);
        auto opened = open_pref_store(":memory:", false);
        PrefStore& store = *opened.store;
        Random random(1);
        EXPECT_TRUE(write_first_run_defaults(store, random, c.variant));
        EXPECT_EQ(golds(store), c.golds);
        EXPECT_EQ(totalscore(store), c.coins);
        // An absent key and a stored zero both read as 0 from get_int, so has_key is asked first
        // to tell them apart.
        EXPECT_EQ(store.has_key("Upgrade2"), c.has_upgrade2);
        EXPECT_EQ(store.get_int("Upgrade2"), c.has_upgrade2 ? 1 : 0);
        EXPECT_EQ(store.entries().size(), c.key_count);

        for (const char* key : {"Cupcake", "Handcuff", "PlateUpgrade", "USLevels", "ChinaSoupContainerUpgrade",
                                "AusGrillsUpgrade", "ItalyStars"}) {
            SCOPED_TRACE(key);
            // get_counter gives 0 for a missing or unreadable text as well, so the zero below
            // proves a written default only together with this look at the stored form.
            EXPECT_TRUE(looks_scrambled(store.get_string(key)));
            EXPECT_EQ(get_counter(store, key), 0);
        }
        EXPECT_EQ(store.get_string("US_TableCover"), "US/base-flat-1");
        EXPECT_EQ(store.get_string("China_TableTop"), "China/a-1");
        EXPECT_EQ(store.get_string("Aus_TableTop"), "Aus/top-shed-1");
        EXPECT_EQ(store.get_string("Italy_TableTop"), "Italy/top-strip-1");
        EXPECT_EQ(store.get_int("Italy/top-strip-1"), 1);
        EXPECT_EQ(store.get_int("Aus/top-shed-1"), 3);
        EXPECT_EQ(store.get_string("US/base-flat-1", "int"), "int") << "an owned element is a plain number";
    }
}

TEST(FirstRunDefaults, StoreHoldingPlateUpgradeIsLeftUntouched) {
    auto opened = open_pref_store(":memory:", false);
    PrefStore& store = *opened.store;
    Random random(2);
    // PlateUpgrade is the marker. With it present nothing is filled in, although this store holds
    // just two keys and lacks nearly all the defaults.
    set_counter(store, "PlateUpgrade", 2, random);
    store.set_int("Bell", 1);
    const auto before = store.entries();
    EXPECT_FALSE(write_first_run_defaults(store, random, FirstRunVariant::Menu));
    EXPECT_FALSE(write_first_run_defaults(store, random, FirstRunVariant::LevelScene));
    const auto after = store.entries();
    // The loop indexes both lists by the length of the second, so a difference in length has to
    // stop the test here.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].key, before[i].key);
        EXPECT_EQ(after[i].text_value, before[i].text_value);
        EXPECT_EQ(after[i].int_value, before[i].int_value);
    }
}

// A lost marker (a damaged file kept in part, a key removed by hand) costs the player nothing:
// only the keys that are missing get their first value.
TEST(FirstRunDefaults, LostPlateUpgradeFillsInOnlyWhatIsMissing) {
    auto opened = open_pref_store(":memory:", false);
    PrefStore& store = *opened.store;
    Random random(3);
    // Six default keys are given values that differ from their first ones, such as 9 where a new
    // player gets 3, so that any overwriting would show. The call then has to add the other 37 to
    // reach 43.
    set_golds(store, 50, random);
    set_totalscore(store, 12345, random);
    set_counter(store, "USLevels", 7, random);
    store.set_string("US_TableCover", "US/base-flat-3");
    store.set_int("Aus/top-shed-1", 9);
    store.set_string("Cupcake", "unreadable");
    EXPECT_TRUE(write_first_run_defaults(store, random, FirstRunVariant::Menu));
    EXPECT_EQ(golds(store), 50);
    EXPECT_EQ(totalscore(store), 12345);
    EXPECT_EQ(get_counter(store, "USLevels"), 7);
    EXPECT_EQ(store.get_string("US_TableCover"), "US/base-flat-3");
    EXPECT_EQ(store.get_int("Aus/top-shed-1"), 9);
    EXPECT_EQ(store.get_string("Cupcake"), "unreadable") << "a value is never overwritten, readable or not";
    // The rest, marker included, is there now.
    EXPECT_EQ(store.entries().size(), 43u);
    EXPECT_TRUE(looks_scrambled(store.get_string("PlateUpgrade")));
    EXPECT_EQ(store.get_int("Upgrade2"), 1);
    // The first call put the marker back, so a second one finds it and writes nothing.
    EXPECT_FALSE(write_first_run_defaults(store, random, FirstRunVariant::Menu));
}

TEST(FirstRunDefaults, SurviveReopeningTheFile) {
    test::TempDir dir;
    const std::string path = dir.file("progress.db");
    {
        // The inner block ends the first store's life before the same path is opened again, so
        // what is read below comes from the file.
        auto opened = open_pref_store(path, false);
        Random random(4);
        EXPECT_TRUE(write_first_run_defaults(*opened.store, random, FirstRunVariant::Menu));
    }
    auto reopened = open_pref_store(path, false);
    EXPECT_EQ(reopened.store->entries().size(), 43u);
    EXPECT_EQ(totalscore(*reopened.store), 100);
}

TEST(ScrambledCounterKeys, AreExactlyTheCountersANewPlayerGets) {
    auto opened = open_pref_store(":memory:", false);
    Random random(5);
    write_first_run_defaults(*opened.store, random, FirstRunVariant::Menu);
    std::set<std::string> scrambled_defaults;
    for (const auto& entry : opened.store->entries()) {
        // Checks the predicate in both directions for every stored entry: a scrambled text must be
        // a known counter key, and a plain number or ordinary text must not be.
        EXPECT_EQ(is_scrambled_counter_key(entry.key), !entry.is_int && looks_scrambled(entry.text_value)) << entry.key;
        if (is_scrambled_counter_key(entry.key)) scrambled_defaults.insert(entry.key);
    }
    const auto keys = scrambled_counter_keys();
    // Comparing whole sets also catches a listed key that the defaults never write, which the loop
    // over stored entries cannot notice.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), scrambled_defaults);

    EXPECT_TRUE(is_scrambled_counter_key("Italy/ItalyFridge2Upgrade"));
    // These names resemble counter keys in part, so matching on a piece such as "Upgrade" or
    // "Stars" would wrongly accept some of them.
    for (const char* plain : {"ChinaStars4", "Fridge", "Upgrade2", "Bell", "ItalyFridge", "CustomerServed"})
        EXPECT_FALSE(is_scrambled_counter_key(plain)) << plain;
}

}  // namespace
}  // namespace sk
