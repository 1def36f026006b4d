// The end of a whole day: two minutes of play through the pointer, then the end-of-day panel and
// the progress it stores — once, however many of the day's end conditions come after it.
#include "core/progress/Currency.h"
#include "core/progress/ScrambledCounter.h"
#include "tests/us_day/us_day_player.h"

namespace sk::test {
namespace {

class UsDayEnd : public UsDayPlayed {
protected:
    // What the store held when the day started, read after the level wrote its first-run values.
    int coinsBefore = 0, levelsBefore = 0, starsBefore = 0;

    void begin(int level) {
        open_level(level);
        coinsBefore = totalscore(engine->store());
        levelsBefore = get_counter(engine->store(), "USLevels");
        starsBefore = get_counter(engine->store(), "USStars");
        start_the_day();
    }
    UIManager& hud() const { return *UIManager::_instance; }
    // The stored values the end of the day writes, to see that nothing writes them twice.
    std::vector<int> stored() const {
        return {totalscore(engine->store()), get_counter(engine->store(), "USLevels"),
                get_counter(engine->store(), "USStars")};
    }
    // After the panel: the customers still at the counter leave and their coins are left or taken,
    // all of which report the end of the day again; and someone calls it once more by hand.
    void end_reported_again() {
        const std::vector<int> once = stored();
        play_the_day_after_the_end(20);
        hud().OnGameOver();
        frames(10);
        EXPECT_EQ(stored(), once) << "the end of the day took effect a second time";
    }
    void play_the_day_after_the_end(float s) {
        for (float t = 0; t < s; t += 0.25f) {
            pick_up_coins();
            seconds(0.25f);
        }
    }
};

TEST_F(UsDayEnd, AGoodDayOpensTheNextLevelAndBanksTheCoins) {
    begin(2);
    const int target = balance.targets[2];
    play_the_day(130);
    ASSERT_TRUE(hud().ending) << "the day did not end";
    seconds(2);  // the earnings bar fills, and awards the expert star when it is earned
    EXPECT_EQ(label("HUD/UIPanel/Timer/Value"), "00:00");
    ASSERT_GE(hud().totalCoins, target) << "the player could not make the target of day 2";

    ASSERT_TRUE(hud().gameOverPanel && hud().gameOverPanel->active_in_hierarchy());
    EXPECT_FALSE(hud().uiPanel->active_in_hierarchy());
    EXPECT_EQ(hud().gameoverHeading->text(), "成功的一天!");
    EXPECT_EQ(hud().dayEarningsHeading->text(), "第2 天");
    EXPECT_EQ(hud().dayEarningsLabel->text(), std::to_string(hud().totalCoins));
    EXPECT_TRUE(hud().nextButton->interactable);

    EXPECT_EQ(totalscore(engine->store()), coinsBefore + hud().totalCoins);
    EXPECT_EQ(get_counter(engine->store(), "USLevels"), std::max(levelsBefore, 2));
    const bool expert = hud().totalCoins >= static_cast<int>(1.5f * static_cast<float>(target));
    EXPECT_EQ(engine->store().get_int("USStars2", 0), expert ? 1 : 0);
    EXPECT_EQ(get_counter(engine->store(), "USStars"), starsBefore + (expert ? 1 : 0));
    end_reported_again();

    tap("NextButton");
    frames(3);
    EXPECT_EQ(LevelManager::levelNo, 3);
    EXPECT_EQ(engine->scene_name(), "US_Scene");
    EXPECT_FALSE(UIManager::_instance->ending) << "a new day";
}

TEST_F(UsDayEnd, ADayWithNobodyServedKeepsThePlayerOnTheLevel) {
    begin(2);
    seconds(125);
    ASSERT_TRUE(hud().ending);
    seconds(2);
    EXPECT_EQ(hud().totalCoins, 0);
    ASSERT_TRUE(hud().gameOverPanel->active_in_hierarchy());
    EXPECT_NE(hud().gameoverHeading->text(), "成功的一天!");
    EXPECT_FALSE(hud().gameoverHeading->text().empty()) << "a failed day has a heading too";
    EXPECT_FALSE(hud().nextButton->interactable);
    EXPECT_EQ(stored(), (std::vector<int>{coinsBefore, levelsBefore, starsBefore}));
    end_reported_again();

    // The next-level button refuses; restart plays the same day again from its start.
    tap("NextButton");
    frames(3);
    EXPECT_EQ(LevelManager::levelNo, 2);
    tap("RestartButton");
    frames(3);
    EXPECT_EQ(engine->scene_name(), "US_Scene");
    ASSERT_TRUE(UIManager::_instance);
    EXPECT_FALSE(UIManager::_instance->ending);
    EXPECT_EQ(label("HUD/UIPanel/Timer/Value"), "02:00");
}

}  // namespace
}  // namespace sk::test
