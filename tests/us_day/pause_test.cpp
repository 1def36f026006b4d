// Leaving the game in the middle of a day (the window loses focus, or is minimised) pauses it
// as the pause button does: the clock and the customers stop, the stand under the panel cannot
// be touched, and "continue" carries on where the day was.
#include "tests/us_day/us_day_player.h"

namespace sk::test {
namespace {

class UsPause : public UsDayPlayed, public ::testing::WithParamInterface<PlatformEvent::Kind> {};

TEST_P(UsPause, LeavingTheWindowPausesTheDayUntilContinue) {
    open_level(2);
    start_the_day();
    ASSERT_TRUE(run_until([&] { return !seated().empty(); }, 15));
    Customer& waiting = *seated().front();
    // The day's clock has started (it starts a few seconds into the scene).
    ASSERT_TRUE(run_until([&] { return label("HUD/UIPanel/Timer/Value") != "02:00"; }, 10));

    engine->push_event({GetParam(), 0, 0});
    frames(2);
    ASSERT_TRUE(UIManager::_instance->Pausepanel->active_in_hierarchy());
    EXPECT_EQ(engine->time().time_scale, 0);
    const std::string clock = label("HUD/UIPanel/Timer/Value");
    const float patience = waiting.myWaitingTime;
    seconds(5);
    EXPECT_EQ(label("HUD/UIPanel/Timer/Value"), clock);
    EXPECT_EQ(waiting.myWaitingTime, patience);
    const int buns = US_Manager::_instance->platesFilledCount;
    tap("Stand/BunBox");
    EXPECT_EQ(US_Manager::_instance->platesFilledCount, buns) << "the stand is under the pause panel";

    tap("ResumeButton");
    EXPECT_FALSE(UIManager::_instance->Pausepanel->active_in_hierarchy());
    EXPECT_EQ(engine->time().time_scale, 1);
    seconds(2);
    EXPECT_NE(label("HUD/UIPanel/Timer/Value"), clock);
    EXPECT_GT(waiting.myWaitingTime, patience);
}

INSTANTIATE_TEST_SUITE_P(FocusLostOrMinimised, UsPause,
                         ::testing::Values(PlatformEvent::Kind::FocusLost, PlatformEvent::Kind::Minimized));

}  // namespace
}  // namespace sk::test

namespace sk::test {
namespace {

// The back key: in a day it pauses, on the pause panel it goes on, and a panel opened over the
// pause panel closes before the pause panel does.
TEST_F(UsDayPlayed, TheBackKeyPausesResumesAndClosesThePanelOnTop) {
    open_level(2);
    start_the_day();
    auto back = [this] {
        engine->push_event({PlatformEvent::Kind::Back, 0, 0});
        frames(2);
    };
    GameObject& pause = *UIManager::_instance->Pausepanel;
    back();
    ASSERT_TRUE(pause.active_in_hierarchy());
    EXPECT_EQ(engine->time().time_scale, 0);
    back();
    EXPECT_FALSE(pause.active_in_hierarchy());
    EXPECT_EQ(engine->time().time_scale, 1);

    back();
    tap("CountriesButton");
    ASSERT_NE(object("USCard"), nullptr) << "the country panel opens over the pause panel";
    const ObjectHandle countries = object("USCard")->parent()->parent()->handle();
    back();
    EXPECT_FALSE(engine->alive(countries)) << "the country panel closed first";
    EXPECT_TRUE(pause.active_in_hierarchy());
    EXPECT_EQ(engine->time().time_scale, 0);
    back();
    EXPECT_FALSE(pause.active_in_hierarchy());
    EXPECT_EQ(engine->time().time_scale, 1);
}

TEST_F(UsDayPlayed, ACountryChosenFromThePausePanelOpensItsLevelPanelInTheMenu) {
    open_level(2);
    start_the_day();
    tap("HUD/UIPanel/PauseButton");
    ASSERT_TRUE(UIManager::_instance->Pausepanel->active_in_hierarchy());
    tap("CountriesButton");
    ASSERT_NE(object("USCard"), nullptr) << "the country panel opens over the pause panel";
    tap("USCard");
    ASSERT_TRUE(run_until([&] { return engine->scene_name() == "MenuScene" && object("Level1") && shown("Level1"); }, 5));
    EXPECT_EQ(engine->time().time_scale, 1);
}

}  // namespace
}  // namespace sk::test
