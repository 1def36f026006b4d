// The pause panel: opened by its button or by leaving the window, the day stands still behind
// it, and its buttons go on, start again or leave.
#include "core/CustomerHandler.h"
#include "hud_fixture.h"
#include "kitchen/us/US_Manager.h"

namespace sk {
namespace {

// Starts a day past its guide and reads the day's clock, so each test acts on a running day and
// can tell a stopped clock from a moving one.
class Pause : public test::HudTest {
protected:
    void start_playing(int level) {
        // A stored PlateUpgrade marks the player as one who has played before, which keeps the
        // first-run defaults away.
        store().set_int("PlateUpgrade", 0);
        play_scene(level);
        ASSERT_TRUE(run_until([] { return US_Manager::tutorialEnd; }, 5));
        seconds(6);  // past the first arrival
    }
    // The clock counts down, so a later reading is smaller while the day runs and equal while it
    // is paused.
    float clock() const { return CustomerHandler::_instance->gameTimer; }
};

TEST_F(Pause, TheButtonStopsTheDayAndResumeLetsItGoOn) {
    start_playing(4);
    tap_canvas(object("HUD/UIPanel/PauseButton"));
    EXPECT_TRUE(shown("HUD/PausePanel"));
    EXPECT_EQ(engine->time().time_scale, 0);
    EXPECT_EQ(host->count("BtnClick"), 1u);
    const float stopped = clock();
    // The engine still steps 240 frames here; only the zero time scale holds the clock.
    seconds(2);
    EXPECT_FLOAT_EQ(clock(), stopped);

    tap_canvas(object("HUD/PausePanel/Panel/ResumeButton"));
    EXPECT_FALSE(shown("HUD/PausePanel"));
    EXPECT_EQ(engine->time().time_scale, 1);
    seconds(1);
    EXPECT_LT(clock(), stopped);
}

TEST_F(Pause, LeavingTheWindowPausesTheDay) {
    for (const PlatformEvent::Kind k : {PlatformEvent::Kind::FocusLost, PlatformEvent::Kind::Minimized}) {
        start_playing(4);
        event(k);
        EXPECT_TRUE(shown("HUD/PausePanel"));
        EXPECT_EQ(engine->time().time_scale, 0);
        // One resume must still be enough to bring the scale back to 1 after two notices.
        event(k);  // a second notice while paused changes nothing
        tap_canvas(object("HUD/PausePanel/Panel/ResumeButton"));
        EXPECT_EQ(engine->time().time_scale, 1);
    }
}

TEST_F(Pause, NotOnceTheDayHasEnded) {
    start_playing(4);
    ui->OnGameOver();
    event(PlatformEvent::Kind::FocusLost);
    EXPECT_FALSE(shown("HUD/PausePanel"));
    EXPECT_EQ(engine->time().time_scale, 1);
}

TEST_F(Pause, RestartFromThePauseStartsTheDayAgainRunning) {
    start_playing(4);
    tap_canvas(object("HUD/UIPanel/PauseButton"));
    // A value no new day starts with, so the zero below shows that the count was really reset.
    ui->totalCoins = 55;
    tap_canvas(object("HUD/PausePanel/Panel/RestartButton"));
    frames(1);
    ASSERT_TRUE(UIManager::_instance);
    // Read through the instance, because `ui` was taken from the scene before the restart.
    EXPECT_EQ(UIManager::_instance->totalCoins, 0);  // a new day
    EXPECT_EQ(engine->time().time_scale, 1);
    EXPECT_FLOAT_EQ(CustomerHandler::_instance->gameTimer, 120);
}

TEST_F(Pause, PressesOnThePausePanelDoNotAdvanceATutorial) {
    play_scene(2);
    ASSERT_TRUE(run_until([&] { return world_bubble() == "增加了两个新项目。"; }, 5));
    tap_canvas(object("HUD/UIPanel/PauseButton"));
    tap_canvas(object("HUD/PausePanel/Panel/ResumeButton"));
    // Had either press counted for the guide, this message would have given way to the next step
    // or to the start of the day.
    EXPECT_EQ(world_bubble(), "增加了两个新项目。");
    EXPECT_FALSE(US_Manager::tutorialEnd);
}

TEST_F(Pause, APanelOpenedWhilePausedGetsNoFlash) {
    int opened = 0;
    // Stands in for the real panel and counts its openings, so the last check can tell "opened
    // without a flash" from "not opened at all".
    engine->register_template("InsufficinetCoin", [&opened](Engine& e, GameObject* parent) {
        ++opened;
        return &e.create("NotEnoughCoins", parent);
    });
    start_playing(4);
    ui->Insufficinetcoin();
    frames(1);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(shown("HUD/FadePanel"));
    // The first flash has to be gone before pausing, or it would be mistaken for a second one.
    EXPECT_TRUE(run_until([&] { return !shown("HUD/FadePanel"); }, 1));  // about 0.6 seconds

    tap_canvas(object("HUD/UIPanel/PauseButton"));
    ui->Insufficinetcoin();
    frames(1);
    EXPECT_EQ(opened, 2);
    EXPECT_FALSE(shown("HUD/FadePanel"));
}

}  // namespace
}  // namespace sk
