// Level numbering, order kinds, the single level manager and the balance data file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../engine/engine_fixture.h"
#include "app/shared_state.h"
#include "core/BalanceData.h"
#include "core/LevelManager.h"

namespace sk::test {
namespace {

using Orders = LevelManager::Orders;

// Levels come in tens: level 20 is the tenth of scene 2, and its digit is 0 because only the last
// decimal digit counts. Levels 0 and 41 lie just outside the range; they get scene -1, yet their
// place in a country is still worked out, as 10 and 1.
TEST(LevelNumbers, CountriesScenesAndDigits) {
    struct Case {
        int level;
        std::string_view country;
        int scene, in_country, digit;
    };
    const Case cases[] = {{1, "US", 1, 1, 1},     {10, "US", 1, 10, 0},     {11, "China", 2, 1, 1},
                          {20, "China", 2, 10, 0}, {21, "Italy", 3, 1, 1}, {30, "Italy", 3, 10, 0},
                          {31, "Aus", 4, 1, 1},    {40, "Aus", 4, 10, 0},  {41, "", -1, 1, 1},
                          {0, "", -1, 10, 0}};
    for (const auto& c : cases) {
        // Adds the level to each failure message, since all rows share the same four checks.
        SCOPED_TRACE(c.level);
        EXPECT_EQ(LevelManager::country_of(c.level), c.country);
        EXPECT_EQ(LevelManager::scene_of(c.level), c.scene);
        EXPECT_EQ(LevelManager::level_in_country(c.level), c.in_country);
        EXPECT_EQ(LevelManager::level_digit(c.level), c.digit);
    }
}

TEST(OrderKinds, BoardPlacesAndNames) {
    using P = LevelManager::BoardPlace;
    // Walks the numeric values of the enum, so renumbering an order kind can break this test even
    // if all names stay. Values 4, 6, 9 and 11 are drinks, 12 is fries and the other fourteen go
    // on the plate.
    for (int v = 1; v <= 19; ++v) {
        const auto o = static_cast<Orders>(v);
        const bool drink = v == 4 || v == 6 || v == 9 || v == 11;
        EXPECT_EQ(LevelManager::place_of(o), drink ? P::Drink : v == 12 ? P::Fries : P::Plate) << v;
    }
    // NONE is checked apart from the loop because it belongs to no place on the board.
    EXPECT_EQ(LevelManager::place_of(Orders::NONE), P::None);
    EXPECT_EQ(LevelManager::name_of(Orders::HOTDOG_RED), "HOTDOG_RED");
    EXPECT_EQ(LevelManager::name_of(Orders::BURGER_COMPLETE), "BURGER_COMPLETE");
    EXPECT_NE(LevelManager::name_of(Orders::NON_VEG_PIZZA).find("PIZZA"), std::string_view::npos);
}

// Both managers get different target lists, so the surviving values show which one won, not merely
// that one is left.
TEST_F(EngineTest, ASecondLevelManagerRemovesItselfAndKeepsTheFirstTargets) {
    // The instance pointer and the level number are static and outlive a test, so they are reset
    // here and again at the end.
    reset_shared_state();
    GameObject& first = engine->create("LevelManager");
    first.add<LevelManager>().targetScore = {0, 100, 200};
    GameObject& second = engine->create("LevelManager");
    second.add<LevelManager>().targetScore = {0, 5};
    // The checks wait for one frame after both objects exist, so they see the state once the
    // duplicate has been dealt with.
    frames(1);
    ASSERT_TRUE(LevelManager::_instance);
    EXPECT_EQ(&LevelManager::_instance->game_object(), &first);
    // The list is indexed by level with entry 0 as filler, so level 2 reads 200. The second list
    // has no entry 2 and could not give this answer.
    EXPECT_EQ(LevelManager::_instance->target_of(2), 200);
    EXPECT_EQ(LevelManager::_instance->target_of(40), 0);  // the list does not reach it
    // The test never sets this flag, so the manager itself must have marked its object to survive
    // a scene change.
    EXPECT_TRUE(first.keep_across_scenes);
    EXPECT_EQ(LevelManager::levelNo, 11);  // before any level is chosen
    reset_shared_state();
    EXPECT_FALSE(LevelManager::_instance);
}

class BalanceFile : public ::testing::Test {
protected:
    // One file per test process: suites of other checkouts may run at the same time.
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("stallkeeper-balance-test-" + std::to_string(getpid()) + ".json");
    // Replaces the whole file, and the temporary stream closes before the function returns, so a
    // load right after it reads complete text.
    void write(const std::string& text) { std::ofstream(path) << text; }
    // Removing a file that was never written is no error, which matters for the test that reads
    // only the shipped file.
    void TearDown() override { std::filesystem::remove(path); }
};

TEST_F(BalanceFile, TheShippedFileLoadsWithFortyTargets) {
    const BalanceData d = load_balance(default_balance_path());
    // Forty levels plus the filler at index 0, so a level number can be used directly as index.
    // Fatal, because the loop below reads up to index 40.
    ASSERT_EQ(d.targets.size(), 41u);
    for (int level = 1; level <= 40; ++level) EXPECT_GT(d.targets[static_cast<std::size_t>(level)], 0);
}

TEST_F(BalanceFile, ABadFileNamesTheFileTheKeyAndTheProblem) {
    struct Case {
        const char* text;
        const char* key;
        const char* problem;
    };
    // A country block with acceptable prices, for the rows whose fault lies in the targets.
    const std::string us = R"("US": {"cokePrice": 5, "lessBakedHotdog": 8, "perfectHotDog": 12})";
    // Builds a list of exactly forty entries, with a comma before all but the first. The file
    // holds no filler; the loader adds that one.
    std::string ok_targets = "[";
    for (int i = 0; i < 40; ++i) ok_targets += (i ? ",100" : "100");
    ok_targets += "]";
    // Each row holds the file text, the key the message must name and a piece of the reason.
    // Positions count from 0, so the second target is 'targets[1]'; that list is also too short,
    // but the overflow has to be reported. 1e999 does not fit a double, while 1e308 does and so
    // must be caught by the range check. 18446744073709551615 is the largest unsigned 64-bit
    // number: it parses as a whole number and is still too large for a price.
    const std::string cases[][3] = {
        {"{" + us + "}", "'targets'", "missing"},
        {R"({"targets": [1, 2], )" + us + "}", "'targets'", "must hold 40"},
        {"{\"targets\": " + ok_targets + R"(, "US": {"cokePrice": "five", "lessBakedHotdog": 8, "perfectHotDog": 12}})",
         "'US.cokePrice'", "whole number"},
        {"{\"targets\": " + ok_targets + R"(, "US": {"cokePrice": 5, "perfectHotDog": 12}})", "'US.lessBakedHotdog'",
         "missing"},
        {"{\"targets\": " + ok_targets + R"(, "US": {"cokePrice": -1, "lessBakedHotdog": 8, "perfectHotDog": 12}})",
         "'US.cokePrice'", "from 0"},
        {"{ not json", "", "not valid JSON"},
        // Numbers past what the game can hold, where they are read and where they are parsed.
        {"{\"targets\": " + ok_targets + R"(, "US": {"cokePrice": 1e999, "lessBakedHotdog": 8, "perfectHotDog": 12}})",
         "'US.cokePrice'", "number overflow"},
        {R"({"targets": [100, -1e999], )" + us + "}", "'targets[1]'", "number overflow"},
        {"{\"targets\": " + ok_targets +
             R"(, "US": {"cokePrice": 18446744073709551615, "lessBakedHotdog": 8, "perfectHotDog": 12}})",
         "'US.cokePrice'", "out of range"},
        {"{\"targets\": " + ok_targets + R"(, "US": {"cokePrice": 5, "lessBakedHotdog": 10, "perfectHotDog": 12,
             "customerInterval": 1e308, "customerWaitingTimes": [9,9,9,9,9,9], "coinIncreaseSpeed": 300}})",
         "'US.customerInterval'", "from 0.5"},
    };
    for (const auto& c : cases) {
        write(c[0]);
        try {
            load_balance(path.string());
            // Reached only if the load succeeds. It is not fatal, so the remaining rows still run,
            // and the text shows which one was accepted.
            ADD_FAILURE() << "accepted: " << c[0];
        } catch (const BalanceError& e) {
            const std::string msg = e.what();
            // The path, key and reason are checked separately, so the wording between them may
            // change.
            EXPECT_NE(msg.find(path.string()), std::string::npos) << msg;
            EXPECT_NE(msg.find(c[1]), std::string::npos) << msg;
            EXPECT_NE(msg.find(c[2]), std::string::npos) << msg;
        }
    }
}

TEST_F(BalanceFile, EachLevelOfACountryMayHaveItsOwnDayValues) {
    std::string targets = "[";
    for (int i = 0; i < 40; ++i) targets += (i ? ",100" : "100");
    targets += "]";
    const std::string us = R"("US": {"cokePrice": 6, "lessBakedHotdog": 10, "perfectHotDog": 15, "customerInterval": 4,
        "customerWaitingTimes": [50, 50, 50, 50, 50, 50], "coinIncreaseSpeed": 300})";
    const std::string aus = R"("Aus": {"cokePrice": 6, "friesPrice": 8, "lessBakedBurger": 12, "perfectBurger": 18,
        "customerInterval": 4, "customerWaitingTimes": [60, 60, 60, 60, 60, 60]})";
    // The extra text lands just before the closing brace and must bring its own leading comma.
    auto china = [](const std::string& extra) {
        return R"("China": {"soupPrice": 12, "lessBakedNoodlesPrice": 10, "perfectNoodlesPrice": 16, "customerInterval": 5,
            "customerWaitingTimes": [60, 60, 60, 60, 60, 60])" + extra + "}";
    };
    const std::string italy = R"("Italy": {"cokePrice": 8, "lessBakedPizza": 14, "perfectPizza": 25, "customerInterval": 6,
        "customerWaitingTimes": [65, 65, 65, 65, 65, 65], "levelIntervals": [6, 5, 4, 3, 3, 3, 3, 3, 3, 2]})";
    write("{\"targets\": " + targets + ", " + us + ", " +
          china(R"(, "levelIntervals": [4, 4, 3, 3, 3, 3, 3, 3, 3, 2.5], "levelPatience": [1, 1, 1, 1, 1, 1, 1, 1, 1, 0.8])") +
          ", " + italy + ", " + aus + "}");
    const BalanceData d = load_balance(path.string());
    // The argument is the game-wide level, not the place in the list. China starts at level 11, so
    // 11 reads entry 0 (4), 13 reads entry 2 (3) and 20 reads entry 9 (2.5). None of these is 5,
    // the country's single interval, so the list takes precedence.
    EXPECT_FLOAT_EQ(d.china.interval_at(11), 4);
    EXPECT_FLOAT_EQ(d.china.interval_at(13), 3);
    EXPECT_FLOAT_EQ(d.china.interval_at(20), 2.5f);
    EXPECT_FLOAT_EQ(d.china.patience_factor_at(20), 0.8f);
    EXPECT_FLOAT_EQ(d.us.interval_at(7), 4) << "a country without a list keeps its one interval";
    // Without a patience list the factor is 1, which leaves waiting times as they are when
    // multiplied.
    EXPECT_FLOAT_EQ(d.us.patience_factor_at(7), 1);
    // Italy starts at level 21, so its first and last entries, 6 and 2, show that each country
    // counts from its own first level.
    EXPECT_FLOAT_EQ(d.italy.interval_at(21), 6);
    EXPECT_FLOAT_EQ(d.italy.interval_at(30), 2);

    // A list of three in place of ten, a patience factor of 0 in the tenth place, and a perfect
    // price of 16 below the less baked price of 20. The last row shows that prices are also
    // compared with each other, and that the perfect one is named.
    const std::string bad[][2] = {
        {china(R"(, "levelIntervals": [4, 4, 3])"), "'China.levelIntervals'"},
        {china(R"(, "levelPatience": [1, 1, 1, 1, 1, 1, 1, 1, 1, 0])"), "'China.levelPatience[9]'"},
        {R"("China": {"soupPrice": 12, "lessBakedNoodlesPrice": 20, "perfectNoodlesPrice": 16, "customerInterval": 5,
            "customerWaitingTimes": [60, 60, 60, 60, 60, 60]})", "'China.perfectNoodlesPrice'"},
    };
    for (const auto& c : bad) {
        // The other three countries and the targets are the ones that loaded above, so only the
        // China block can cause the error.
        write("{\"targets\": " + targets + ", " + us + ", " + c[0] + ", " + italy + ", " + aus + "}");
        try {
            load_balance(path.string());
            ADD_FAILURE() << "accepted: " << c[0];
        } catch (const BalanceError& e) {
            EXPECT_NE(std::string(e.what()).find(c[1]), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace sk::test
