// The two guided days of the burger stand, from the day-start banner to the first served
// customer, and the way into and out of the country: from the last Italy day, and from the last
// Australia day back to the menu.
#include "tests/aus_day/aus_day_fixture.h"

namespace sk::test {
namespace {

// Plays the stand's guided days by tapping, then checks the ways into and out of the country. On a
// guided day the test waits for the guide's flag, tries something the guide has not asked for,
// then follows it until the first customer is served. Progress lives in statics such as levelNo,
// tutorialEnd and envNo, which outlast a scene, so tests set those they depend on.
TEST_F(AusDay, Day31GuidesABunAPattyAndABurgerToTheFirstCustomer) {
    open_aus(31);
    ASSERT_TRUE(run_until([] { return Australia_Manager::_instance && Australia_Manager::_instance->clickfirstBun; }, 10));
    EXPECT_FALSE(Australia_Manager::tutorialEnd);
    EXPECT_TRUE(shown("Stand/StartingText"));
    tap("Stand/PattyBox");
    EXPECT_FALSE(shown(patty(0))) << "only the guided box answers";
    tap("Stand/BunBox");
    EXPECT_TRUE(shown(burger(0)));
    tap("Stand/PattyBox");
    ASSERT_TRUE(shown(patty(0)));
    EXPECT_EQ(picture_of(patty(0)), "Aus/patty-raw");
    // Waits on the picture instead of a fixed time, because the patty must be lifted while it is
    // perfect for the burger to count as perfect below.
    ASSERT_TRUE(run_until([&] { return picture_of(patty(0)) == "Aus/patty-perfect"; }, 15));
    EXPECT_EQ(label("HUD/UIPanel/Timer/Value"), "02:00") << "the clock waits for the guide";
    tap(patty(0));
    tap(burger(0));
    EXPECT_TRUE(burger_at(0).perfect);

    ASSERT_TRUE(run_until([&] { return !seated().empty(); }, 10));
    Customer& first = *seated().front();
    EXPECT_EQ(first.myOrder, std::vector<Orders>{Orders::BURGER});
    EXPECT_EQ(stand().firstCustomer.get(), &first);
    // Five seconds beyond the customer's whole waiting time, so patience that ran at all would
    // show.
    seconds(first.customerWaitingTime + 5);
    EXPECT_FLOAT_EQ(first.patience_left(), 1) << "the guide's customer keeps its patience";
    tap(burger(0));
    tap(path_of(first));
    EXPECT_TRUE(first.myOrder.empty());
    EXPECT_EQ(engine->store().get_int("BurgerServed"), 1);
    // Serving moves the guide on to its next message, about putting burnt meat in the dustbin.
    EXPECT_EQ(std::string(object("HudWorld/TutorialWorld/Bubble/Message")->get<WorldText>()->text()),
              "把烤焦的烤肉放进垃圾箱!");
    start_the_day();
    seconds(2);
    EXPECT_NE(label("HUD/UIPanel/Timer/Value"), "02:00") << "the clock runs";
}

TEST_F(AusDay, Day32GuidesTheFirstFriesAndThenTheDayRuns) {
    open_aus(32);
    // The guide must have reached the fryer step first, since the refused bun tap below only means
    // something while it is waiting there.
    ASSERT_TRUE(run_until([] { return Australia_Manager::_instance && Australia_Manager::_instance->clickFirstFryer; }, 10));
    ASSERT_TRUE(run_until([&] { return !seated().empty(); }, 10));
    Customer& first = *seated().front();
    EXPECT_EQ(first.myOrder, std::vector<Orders>{Orders::FRIES});
    tap("Stand/BunBox");
    EXPECT_FALSE(shown(burger(0))) << "only the guided fryer answers";
    tap("Stand/FriesStation/Fryer");
    ASSERT_TRUE(shown(fries(0)));
    tap(fries(0));
    tap(path_of(first));
    EXPECT_TRUE(first.myOrder.empty());
    EXPECT_TRUE(first.perfect) << "fries alone need no cooking";
    EXPECT_TRUE(Australia_Manager::tutorialEnd);
    // Gives the popup flag two frames to settle after the serving tap.
    frames(2);
    EXPECT_FALSE(TutorialPanel::popupPanelActive);
    seconds(2);
    EXPECT_NE(label("HUD/UIPanel/Timer/Value"), "02:00");
}

TEST_F(AusDay, NextLevelLeadsFromItalyToAustraliaAndFromTheLastDayToTheMenu) {
    struct Case {
        int from;
        const char* scene;
    };
    for (const Case c : {Case{30, "AustraliaScene"}, Case{40, "MenuScene"}}) {
        SCOPED_TRACE(c.from);
        open_aus(31);  // any stand scene's HUD leaves the same way
        // Set after the scene has loaded, so the HUD leaves as if day 30 or day 40 had just been
        // played, though day 31 was opened.
        LevelManager::levelNo = c.from;
        UIManager& hud = *UIManager::_instance;
        // Exactly the target of the day being left, so the day counts as earned with nothing to
        // spare.
        hud.totalCoins = LevelManager::_instance->target_of(c.from);
        hud.NextLevel();
        ASSERT_TRUE(run_until([&] { return engine->scene_name() == c.scene; }, 10));
        if (c.from == 30) {
            EXPECT_EQ(LevelManager::levelNo, 31);
            EXPECT_EQ(MenuManager::envNo, "Aus");
        }
    }
}

TEST_F(AusDay, TheMenusAustraliaPanelOpensItsTenDays) {
    engine->load_scene("MenuScene");
    frames(2);
    // The count and the country are both set before the panel is switched on, so they are in place
    // when it first runs. With 9 stored, the tenth button answers.
    set_counter(engine->store(), "AusLevels", 9, engine->random());
    MenuManager::envNo = "Aus";
    object("Menu/LevelPanel")->set_active(true);
    frames(1);
    EXPECT_EQ(label("Menu/LevelPanel/Panel/Heading/Title"), "澳大利亚");
    tap("Menu/LevelPanel/Panel/Levels/Level10");
    // Australia's days start at 31, so its tenth button means day 30 + 10 = 40.
    EXPECT_EQ(LevelManager::levelNo, 40);
    ASSERT_TRUE(run_until([&] { return engine->scene_name() == "AustraliaScene"; }, 5));
    // Checked again because loading the scene must not reset the chosen day.
    EXPECT_EQ(LevelManager::levelNo, 40);
}

}  // namespace
}  // namespace sk::test
