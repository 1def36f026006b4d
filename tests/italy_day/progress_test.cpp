// The Italy days in the game's progress: the menu's Italy level panel opens the real Italy scene
// at levels 21 to 30, and a good day stores the Italy keys and plays on (from 30 to the next
// country).
#include "core/UIManager.h"
#include "menu/MenuManager.h"
#include "platform/ui.h"
#include "tests/italy_day/italy_day_fixture.h"

namespace sk::test {
namespace {

using ItalyProgress = ItalyDay;

// Buttons 1 and 10 are the two ends of the panel. The level number is 20 plus the button, which
// gives 21 and 30.
TEST_F(ItalyProgress, TheItalyLevelPanelOpensTheItalySceneAtLevelsTwentyOneToThirty) {
    for (int level : {1, 10}) {
        SCOPED_TRACE("level button " + std::to_string(level));
        engine->load_scene("MenuScene");
        frames(2);
        engine->store().set_int("ItalyOpen", 1);
        set_counter(engine->store(), "ItalyLevels", 9, engine->random());
        // The country and the stored progress are put in place before the panel is switched on, so
        // it comes up with them already there.
        MenuManager::envNo = "Italy";
        object("Menu/LevelPanel")->set_active(true);
        frames(1);
        tap("Menu/LevelPanel/Panel/Levels/Level" + std::to_string(level));
        ASSERT_TRUE(run_until([&] { return engine->scene_name() == "Italy_Scene"; }, 5));
        EXPECT_EQ(LevelManager::levelNo, 20 + level);
        frames(2);
        ASSERT_NE(Italy_Manager::_instance.get(), nullptr);
    }
}

// The end of the day and the step to the next level are separate calls. OnGameOver must come first
// and have its three seconds, since the stored keys are read before NextLevel moves on.
TEST_F(ItalyProgress, AGoodLastItalyDayStoresTheItalyKeysAndPlaysOnToTheNextCountry) {
    open_italy(30);
    UIManager& hud = *UIManager::_instance;
    const int target = balance.targets[30];
    hud.totalCoins = target * 2;
    hud.OnGameOver();
    seconds(3);
    // Level 30 is the tenth Italy day, so the counter holds 10, counted within the country.
    EXPECT_EQ(get_counter(engine->store(), "ItalyLevels"), 10);
    EXPECT_EQ(get_counter(engine->store(), "ItalyStars"), 1) << "twice the target earns the expert star";
    hud.NextLevel();
    frames(2);
    EXPECT_EQ(LevelManager::levelNo, 31);
    EXPECT_EQ(MenuManager::envNo, "Aus");
}

TEST_F(ItalyProgress, PlayingOnFromTheLastChinaDayOpensTheFirstItalyDay) {
    // The Italy scene's own end-of-day panel stands in for the last China day's.
    open_italy(25);
    // Changed after the scene has opened, so NextLevel counts on from 20 and arrives at 21.
    LevelManager::levelNo = 20;
    UIManager::_instance->totalCoins = balance.targets[20];
    UIManager::_instance->NextLevel();
    frames(3);
    EXPECT_EQ(engine->scene_name(), "Italy_Scene");
    EXPECT_EQ(LevelManager::levelNo, 21);
    EXPECT_EQ(MenuManager::envNo, "Italy");
    frames(2);
    ASSERT_NE(Italy_Manager::_instance.get(), nullptr);
    // The scene name was already Italy_Scene before the step, so it can't prove that a new day was
    // loaded. The missing meat can: level 25 sells it and level 21 doesn't.
    EXPECT_FALSE(shown("Stand/Meat")) << "the first Italy day";
}

}  // namespace
}  // namespace sk::test

namespace sk::test {
namespace {

// The cover and the top are stored as picture names and must appear unchanged on the stand. The
// bonus is expected to be 0, 9 or 18 for the three pairs.
TEST_F(ItalyProgress, TheStoredDecorationsShowOnTheStandAndSetTheBonusPerCoinPile) {
    struct Case {
        const char* cover;
        const char* top;
        int bonus;
    };
    for (const Case& c : {Case{"Italy/1", "Italy/top-strip-1", 0}, Case{"Italy/3", "Italy/top-strip-2", 9},
                          Case{"Italy/4", "Italy/top-strip-4", 18}}) {
        SCOPED_TRACE(c.cover);
        TearDown();
        SetUp();
        // Runs before the decorations are stored because it also writes the first-run values. The
        // chosen pictures then go on top, and the level opens last.
        set_equipment(0, 0, 0);
        engine->store().set_string("Italy_TableCover", c.cover);
        engine->store().set_string("Italy_TableTop", c.top);
        open_italy(24);
        EXPECT_EQ(picture_of("Stand/TableCover"), c.cover);
        EXPECT_EQ(picture_of("Stand/TableTop"), c.top);
        EXPECT_EQ(UIManager::_instance->Bonus_coin, c.bonus);
    }
}

}  // namespace
}  // namespace sk::test
