// The upgrades hub: every button that opens it, its introduction, and going back to where the
// player came from: the menu, the end-of-day panel, or the running day, which applies at once
// what was bought, with the day stopped while the hub is open and its sound muted.
#include "core/CustomerHandler.h"
#include "core/Stand.h"
#include "core/TimeStop.h"
#include "fx/SoundManager.h"
#include "menu/MenuManager.h"
#include "menu/UpgradePanel.h"
#include "shops_fixture.h"
#include "specials/TutorialPanel.h"

namespace sk::test {
namespace {

// Drives the headless game by pointer through visits to the hub and checks panels, stored keys,
// time scale and volume after the steps. A test loads the menu or a day through the base fixture,
// reaches the hub by a button or a lock on the stand, and leaves by its close button, the moment a
// purchase reaches a running stand. Paths follow whether UIManager exists, so the helpers need a
// loaded scene. Both helpers leave the hub open for the caller to close.
class Hub : public ShopsTest {
protected:
    US_Manager& stand() { return *US_Manager::_instance; }
    void open_hub_from_lock() {
        tap("Stand/GrillLock1");
        dismiss_introduction();
    }
    // The introduction goes first because press expects the tab itself under the finger. Closing
    // the shop uncovers the hub again, with the new level already stored but not yet on the stand.
    void buy_plates_from_hub() {
        dismiss_introduction();
        press(hub_path() + "/Panel/EquipmentTab");
        tap(tile("Plate"));
        press(shop("Panel/Details/BuyButton"));
        press(shop("Panel/CloseButton"));
    }
};

TEST_F(Hub, EveryButtonThatOpensTheHubOpensIt) {
    struct Case {
        const char* from;
        void (*open)(Hub&);
        const char* hub;
        // Null skips the click count for that entry. The same hub is reported under two names,
        // UpgradesPanel from the front page and UpgradePanel elsewhere.
        const char* report;
    };
    const Case cases[] = {
        {"the menu's upgrades button", [](Hub& t) { t.press("Menu/FrontPage/UpgradesButton"); }, "Menu/UpgradePanel",
         "UpgradesPanel"},
        {"the country panel's upgrade icon",
         [](Hub& t) {
             t.press("Menu/FrontPage/PlayButton");
             t.press("Menu/EnvPanel/Panel/UpgradeButton");
         },
         "Menu/UpgradePanel", "UpgradePanel"},
        {"the day's upgrades button", [](Hub& t) {
             // The wait in open_day ends on the very frame the start is over, so one more frame
             // lets the HUD bring its button up before press demands that it be visible.
             t.frames(1);
             t.press("HUD/UIPanel/UpgradesButton");
         }, "HUD/UpgradePanel",
         "UpgradePanel"},
        {"a locked grill in a day", [](Hub& t) { t.tap("Stand/GrillLock1"); }, "HUD/UpgradePanel", "UpgradePanel"},
        {"a locked plate in a day", [](Hub& t) { t.tap("Stand/PlateLock3"); }, "HUD/UpgradePanel", "UpgradePanel"},
        {"the end-of-day panel",
         [](Hub& t) {
             UIManager::_instance->OnGameOver();
             t.frames(2);
             t.press("HUD/GameOverPanel/Panel/UpgradeButton");
         },
         "HUD/UpgradePanel", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // The expected path also picks the scene: a hub under Menu needs the menu, one under HUD
        // needs a running day.
        if (std::string_view(c.hub).starts_with("Menu"))
            open_menu();
        else
            open_day(4);
        // Clicks recorded while the scene was loading or in the previous case would spoil the
        // exact count of one below.
        host->clear_calls();
        c.open(*this);
        frames(2);
        EXPECT_TRUE(shown(c.hub));
        // A missing object counts as not shown, so this holds trivially for the day cases and
        // bites for the country panel.
        EXPECT_FALSE(shown("Menu/EnvPanel")) << "the country panel made way";
        if (c.report) {
            EXPECT_EQ(reports_of(c.report), 1);
        }
    }
}

TEST_F(Hub, ALockDoesNotOpenTheHubWhileTheGuidedFirstDayRuns) {
    open_day(1);
    seconds(3);
    // The refusal means something only while the guided start is running; if it were over, the tap
    // below would be an ordinary way into the hub.
    ASSERT_FALSE(US_Manager::tutorialEnd);
    tap("Stand/PlateLock2");
    EXPECT_FALSE(shown("HUD/UpgradePanel"));
    EXPECT_EQ(time_scale(), 1);
}

TEST_F(Hub, TheDaysUpgradesButtonShowsOnlyWhileTheHubCanOpen) {
    open_day(1);
    seconds(3);
    ASSERT_FALSE(US_Manager::tutorialEnd);
    EXPECT_FALSE(shown("HUD/UIPanel/UpgradesButton")) << "hidden under the guided start";
    // Level 4 takes the other path through open_day, which waits until the start is over, so the
    // same button is now expected.
    open_day(4);
    frames(1);
    EXPECT_TRUE(shown("HUD/UIPanel/UpgradesButton"));
    UIManager::_instance->OnGameOver();
    frames(2);
    EXPECT_FALSE(shown("HUD/UIPanel/UpgradesButton")) << "the ended day has its own button";
}

TEST_F(Hub, TheIntroductionShowsTheFirstTimeAndTheFirstTimeInADay) {
    open_menu();
    press("Menu/FrontPage/UpgradesButton");
    EXPECT_TRUE(shown("Menu/UpgradePanel/Introduction"));
    // The key Active goes from 0 to 1 as the introduction shows, and the second visit from the
    // menu finds it set and opens without one.
    EXPECT_EQ(store().get_int("Active", 0), 1);
    press("Menu/UpgradePanel/Introduction/Panel/OK");
    press("Menu/UpgradePanel/Panel/CloseButton");
    frames(1);
    EXPECT_FALSE(shown("Menu/UpgradePanel"));
    press("Menu/FrontPage/UpgradesButton");
    EXPECT_FALSE(shown("Menu/UpgradePanel/Introduction"));

    open_day(4);
    // Inside a day a second key decides: Upgrade2 at 1 means the introduction is due, and showing
    // it raises the key to 2. Active is already 1 here and does not hold it back.
    store().set_int("Upgrade2", 1);
    tap("Stand/GrillLock1");
    EXPECT_TRUE(shown("HUD/UpgradePanel/Introduction"));
    EXPECT_EQ(store().get_int("Upgrade2", 0), 2);
}

TEST_F(Hub, APurchaseDuringTheDayAppliesToTheRunningStandAndTheDayGoesOn) {
    open_day(4, 400, 0);
    seconds(8);  // the day runs
    // Two open plates is the starting point; the purchase below makes four, so the locks numbered
    // 2 and 3 go and lock 4 stays.
    ASSERT_EQ(stand().totalPlatesAvailable, 2);
    const float clock = CustomerHandler::_instance->gameTimer;
    tap("Stand/PlateLock2");
    EXPECT_EQ(time_scale(), 0);
    EXPECT_TRUE(TutorialPanel::popupPanelActive);
    buy_plates_from_hub();
    seconds(1);
    EXPECT_EQ(time_scale(), 0) << "the day ran between the hub and the shop";
    // The timer is compared exactly: a whole second of frames passed with the hub open and none of
    // it may count against the day.
    EXPECT_EQ(CustomerHandler::_instance->gameTimer, clock);
    EXPECT_EQ(stand().totalPlatesAvailable, 2) << "the stand changes when the hub closes";

    press("HUD/UpgradePanel/Panel/CloseButton");
    frames(1);
    EXPECT_EQ(stand().totalPlatesAvailable, 4);
    EXPECT_FALSE(shown("Stand/PlateLock2"));
    EXPECT_FALSE(shown("Stand/PlateLock3"));
    EXPECT_TRUE(shown("Stand/PlateLock4"));
    EXPECT_EQ(time_scale(), 1);
    EXPECT_FALSE(TutorialPanel::popupPanelActive);
    // The time scale alone could look right with a hold left behind; zero holders shows that the
    // hub gave its own back.
    EXPECT_EQ(TimeStop::holders(), 0);
    seconds(1);
    // The timer counts down, so a day that is running again falls below the saved value.
    EXPECT_LT(CustomerHandler::_instance->gameTimer, clock);

    // The next day starts with the bigger kitchen.
    open_day(5);
    // open_day resets coins and gold but leaves the stored upgrade level, from which the new stand
    // gets its four plates.
    EXPECT_EQ(stand().totalPlatesAvailable, 4);
}

TEST_F(Hub, ClosingAfterTheDayEndedShowsTheEndOfDayPanelAndLeavesTheStandAlone) {
    open_day(4, 400, 0);
    UIManager::_instance->OnGameOver();
    frames(2);
    press("HUD/GameOverPanel/Panel/UpgradeButton");
    EXPECT_FALSE(shown("HUD/GameOverPanel"));
    buy_plates_from_hub();
    // The purchase is stored as level 1 even though the ended day's stand keeps its two plates.
    EXPECT_EQ(level_of("PlateUpgrade"), 1);
    press("HUD/UpgradePanel/Panel/CloseButton");
    frames(1);
    EXPECT_TRUE(shown("HUD/GameOverPanel"));
    EXPECT_EQ(stand().totalPlatesAvailable, 2);
    EXPECT_EQ(time_scale(), 1);
}

// Overlaps the hub with an offer and then the pause panel, closing them in different orders. Time
// stops while there is at least one holder, so closing one panel must not restart the day under
// another.
TEST_F(Hub, TimeRunsAgainOnlyWhenTheLastPanelThatStopsItCloses) {
    open_day(4);
    seconds(8);
    UIManager& hud = *UIManager::_instance;
    // An offer that stopped the day, then the hub over it: the offer closes, the hub still holds.
    hud.Whistle();
    seconds(2);
    ASSERT_EQ(time_scale(), 0);
    hud.UpgradePanel();  // the offer covers the stand: the HUD opens the hub
    frames(1);
    dismiss_introduction();
    // One hold belongs to the offer and one to the hub; hiding the offer leaves one, which still
    // keeps the scale at 0.
    EXPECT_EQ(TimeStop::holders(), 2);
    find("HUD/Whistle")->set_active(false);
    frames(1);
    EXPECT_EQ(time_scale(), 0) << "the offer restarted the day under the open hub";
    press("HUD/UpgradePanel/Panel/CloseButton");
    EXPECT_EQ(time_scale(), 1);

    // An offer opened over the hub never gets to stop the day; closing it does not restart it.
    open_hub_from_lock();
    hud.Whistle();
    seconds(2);
    find("HUD/Whistle")->set_active(false);
    frames(1);
    EXPECT_EQ(time_scale(), 0);
    press("HUD/UpgradePanel/Panel/CloseButton");
    EXPECT_EQ(time_scale(), 1);

    // The pause panel over the hub: closing the hub leaves the day paused.
    open_hub_from_lock();
    hud.PausePanel();
    // Close is called directly because the pause panel lies over the hub, and press would find the
    // close button covered.
    find("HUD/UpgradePanel")->get<UpgradePanel>()->Close();
    frames(1);
    EXPECT_EQ(time_scale(), 0);
    press("HUD/PausePanel/Panel/ResumeButton");
    EXPECT_EQ(time_scale(), 1);
    EXPECT_EQ(TimeStop::holders(), 0);
}

TEST_F(Hub, TheHubIsQuietAndGivesTheSoundBackOnlyIfItWasOn) {
    open_day(4);
    EXPECT_EQ(engine->audio().global_volume(), 1);
    open_hub_from_lock();
    // SOUNDON reads the opposite way to its name: 1 goes with volume 0 and 0 with volume 1. The
    // hub writes the key as well as the volume, so both must be put back.
    EXPECT_EQ(store().get_int("SOUNDON", -1), 1);
    EXPECT_EQ(engine->audio().global_volume(), 0);
    press("HUD/UpgradePanel/Panel/CloseButton");
    EXPECT_EQ(store().get_int("SOUNDON", -1), 0);
    EXPECT_EQ(engine->audio().global_volume(), 1);

    // Muted during the day with the level's own toggle: the hub does not unmute.
    UIManager::_instance->PausePanel();
    frames(1);
    // The toggle shows the present state, so pressing SoundON turns the sound off and stores 1.
    press("HUD/PausePanel/Panel/SoundToggle/SoundON");
    press("HUD/PausePanel/Panel/ResumeButton");
    open_hub_from_lock();
    press("HUD/UpgradePanel/Panel/CloseButton");
    EXPECT_EQ(store().get_int("SOUNDON", -1), 1);
    EXPECT_EQ(engine->audio().global_volume(), 0);
}

TEST_F(Hub, TheLevelAppliesTheStoredSoundChoiceAndItsToggleChangesIt) {
    open_menu();
    store().set_int("SOUNDON", 1);
    // Full volume beforehand makes the 0 after loading proof that the level read the stored key,
    // not a leftover from the menu.
    engine->audio().set_global_volume(1);
    open_day(4);
    EXPECT_EQ(engine->audio().global_volume(), 0) << "the stored choice applies from the day's start";
    UIManager::_instance->PausePanel();
    frames(1);
    EXPECT_TRUE(shown("HUD/PausePanel/Panel/SoundToggle/SoundOFF"));
    EXPECT_FALSE(shown("HUD/PausePanel/Panel/SoundToggle/SoundON"));
    press("HUD/PausePanel/Panel/SoundToggle/SoundOFF");
    EXPECT_EQ(store().get_int("SOUNDON", -1), 0);
    EXPECT_EQ(engine->audio().global_volume(), 1);
    EXPECT_TRUE(shown("HUD/PausePanel/Panel/SoundToggle/SoundON"));
}

// The back key over the hub's introduction puts the introduction away and leaves the hub open,
// in the menu and inside a day.
TEST_F(Hub, TheBackKeyOnTheIntroductionClosesOnlyTheIntroduction) {
    for (const bool inADay : {false, true}) {
        SCOPED_TRACE(inADay ? "inside a day" : "in the menu");
        // Without the key the menu counts as never having shown its introduction; the day pass
        // also sets Upgrade2 to 1 to make its own introduction due.
        store().delete_key("Active");
        if (inADay) {
            open_day(4);
            store().set_int("Upgrade2", 1);
            tap("Stand/GrillLock1");
        } else {
            open_menu();
            press("Menu/FrontPage/UpgradesButton");
        }
        ASSERT_TRUE(shown(hub_path() + "/Introduction"));
        engine->push_event({PlatformEvent::Kind::Back, 0, 0});
        frames(2);
        EXPECT_FALSE(shown(hub_path() + "/Introduction"));
        EXPECT_TRUE(shown(hub_path())) << "the back key closed the whole hub";
    }
}

}  // namespace
}  // namespace sk::test
