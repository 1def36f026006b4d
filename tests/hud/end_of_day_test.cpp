// The end of the day: what it writes to the store (once, however often it is asked for), the
// heading and sound of a good or a failed day, the star row, the earnings bar and expert star, and
// the buttons of the end-of-day panel.
#include "hud_fixture.h"

namespace sk {
namespace {

class EndOfDay : public test::HudTest {
protected:
    // The day at `level` ends with `coins` earned, against a target of 100 for every level.
    void end_day(int level, std::int32_t coins, int calls = 1) {
        build_hud(level, every_level(100));
        ui->totalCoins = coins;
        for (int i = 0; i < calls; ++i) ui->OnGameOver();
        seconds(1);  // the bar fills and the star grows
    }
    bool playing(Ref<AudioSource> LevelSoundManager::*source) const {
        return LevelSoundManager::instance && (LevelSoundManager::instance.get()->*source) &&
               (LevelSoundManager::instance.get()->*source)->is_playing();
    }
    int stars_shown() const {
        int n = 0;
        for (const auto& s : ui->stars) n += s->game_object().active_self() ? 1 : 0;
        return n;
    }
};

TEST_F(EndOfDay, TheDayEndsOnceHoweverManyEndConditionsHold) {
    MenuManager::handcuffNo = 0;
    set_counter_("TotalScore", 40);
    end_day(4, 160, 3);  // a good day at level 4: expert star earned too
    EXPECT_EQ(counter("USLevels"), 4);
    EXPECT_EQ(counter("TotalScore"), 200);
    EXPECT_EQ(counter("USStars"), 1);
    EXPECT_EQ(host->count("BtnClick"), 1u);
    EXPECT_TRUE(written_together({"USLevels", "TotalScore"}));
    EXPECT_TRUE(written_together({"USStars4", "USStars"}));

    // A failed fourth day counts towards the radio offer once, however often it is reported.
    next_day();
    end_day(4, 10, 3);
    EXPECT_EQ(store().get_int("Unsuccessful"), 1);
    EXPECT_EQ(counter("TotalScore"), 210);
    EXPECT_TRUE(written_together({"Unsuccessful", "TotalScore"}));
}

struct DayCase {
    std::int32_t coins;
    bool success;
    bool goalNotice;
};

class GoodOrBadDay : public EndOfDay, public ::testing::WithParamInterface<DayCase> {};

TEST_P(GoodOrBadDay, HeadingSoundNextButtonAndProgress) {
    const DayCase c = GetParam();
    build_hud(3, every_level(100));
    set_counter_("USLevels", 2);
    ui->totalCoins = c.coins;
    ui->CallIncrementCoint();
    seconds(3);  // the count-up, and the goal banner typing if it comes
    EXPECT_EQ(text(ui->coinsText), std::to_string(c.coins));
    EXPECT_EQ(ui->once, c.goalNotice);
    // All day the target hangs under the coin counter, green once met, its star full at the
    // expert score.
    EXPECT_EQ(text(object("HUD/UIPanel/Target/Value").get<Label>()), "目标 100");
    const Rgba tag = object("HUD/UIPanel/Target/Value").get<Label>()->color;
    EXPECT_EQ(tag.g > tag.r, c.success) << "green once met";
    EXPECT_EQ(object("HUD/UIPanel/Target/Star").get<Image>()->picture_name(),
              c.coins >= 150 ? "hud/star-full" : "hud/star-empty");
    ui->OnGameOver();
    frames(1);

    EXPECT_EQ(text(ui->gameoverHeading), c.success ? "成功的一天!" : "今天没有达到目标，再试一次吧!");
    EXPECT_EQ(playing(&LevelSoundManager::successful_level), c.success);
    EXPECT_EQ(playing(&LevelSoundManager::unsuccessful_level), !c.success);
    EXPECT_EQ(ui->nextButton->interactable, c.success);
    EXPECT_EQ(counter("USLevels"), c.success ? 3 : 2);
    EXPECT_EQ(counter("TotalScore"), c.coins);  // a failed day's coins are kept too
    EXPECT_EQ(text(ui->dayEarningsHeading), "第3 天");
    EXPECT_EQ(text(ui->dayEarningsLabel), std::to_string(c.coins));
    // The day's coins show once; a lost day says what it lacked.
    EXPECT_EQ(text(ui->totalScore), c.success ? "" : "还差 " + std::to_string(100 - c.coins) + " 金币");
    EXPECT_TRUE(shown("HUD/GameOverPanel"));
    EXPECT_FALSE(shown("HUD/UIPanel"));
    EXPECT_EQ(shown("HUD/GameOverPanel/Panel/SuccessEffect"), c.success);

    // A failed day keeps the player on the level, whatever reaches the next-level handler.
    tap_canvas(object("HUD/GameOverPanel/Panel/NextButton"));
    if (UIManager::_instance) UIManager::_instance->NextLevel();  // a good day has left the scene by now
    frames(1);
    EXPECT_EQ(LevelManager::levelNo, c.success ? 4 : 3);
}

INSTANTIATE_TEST_SUITE_P(EndOfDay, GoodOrBadDay,
                         ::testing::Values(DayCase{99, false, false}, DayCase{100, true, false},
                                           DayCase{101, true, true}, DayCase{150, true, true},
                                           DayCase{0, false, false}));

TEST_F(EndOfDay, TheLevelCounterOnlyRises) {
    set_counter_("USLevels", 7);
    end_day(3, 120);
    EXPECT_EQ(counter("USLevels"), 7);
}

TEST_F(EndOfDay, EarningsBarAndExpertStar) {
    // Target 100: the expert score is 150.
    end_day(5, 149);
    EXPECT_FLOAT_EQ(ui->sliderValue->value, 149.0f / 150.0f);
    EXPECT_FALSE(ui->expertStar->game_object().active_self());
    EXPECT_EQ(counter("USStars"), 0);
    EXPECT_FALSE(store().has_key("USStars5"));
}

TEST_F(EndOfDay, TheExpertStarIsCountedOncePerLevel) {
    set_counter_("USStars", 2);
    end_day(5, 150);
    EXPECT_FLOAT_EQ(ui->sliderValue->value, 1.0f);
    EXPECT_TRUE(ui->expertStar->game_object().active_self());
    EXPECT_EQ(ui->expertStar->picture_name(), ui->starSprite);
    EXPECT_FLOAT_EQ(ui->expertStar->game_object().local_scale().x, 0.5591921f);
    EXPECT_EQ(store().get_int("USStars5"), 1);
    EXPECT_EQ(counter("USStars"), 3);
    EXPECT_EQ(stars_shown(), 3);

    // Earned again on another day of the same level: shown and grown, not counted.
    next_day();
    end_day(5, 400);
    EXPECT_TRUE(ui->expertStar->game_object().active_self());
    EXPECT_EQ(counter("USStars"), 3);
    EXPECT_EQ(stars_shown(), 3);
}

// The star is the day's result, not the bar's: a player who leaves the panel before the bar has
// filled keeps it, whichever way they leave.
TEST_F(EndOfDay, LeavingThePanelAtOnceKeepsTheExpertStar) {
    for (const char* button : {"NextButton", "RestartButton", "MenuButton"}) {
        next_day();
        play_scene(5);
        store().delete_key("USStars5");
        set_counter_("USStars", 2);
        ui->totalCoins = 2 * ui->target();
        ui->OnGameOver();
        tap_canvas(object(std::string("HUD/GameOverPanel/Panel/") + button));
        EXPECT_EQ(store().get_int("USStars5", 0), 1) << button;
        EXPECT_EQ(counter("USStars"), 3) << button;
        frames(2);
    }
}

TEST_F(EndOfDay, TheStarRowShowsTheCountrysStarsUpToItsTen) {
    for (const auto& [stored, expected] : {std::pair{0, 0}, std::pair{4, 4}, std::pair{25, 10}}) {
        next_day();
        set_counter_("USStars", stored);
        end_day(6, 10);
        EXPECT_EQ(ui->stars.size(), 10u);
        EXPECT_EQ(stars_shown(), expected) << stored << " stars stored";
    }
}

TEST_F(EndOfDay, TheTenthDayOfACountryIsNumberTen) {
    end_day(10, 10);
    EXPECT_EQ(ui->levelNoOfEnv, 10);
    EXPECT_EQ(text(ui->dayEarningsHeading), "第10 天");
}

TEST_F(EndOfDay, NextLevelGoesOnInTheCountryOrToTheNext) {
    struct Case {
        int level;
        int scene;
        std::string env;
    };
    for (const Case& c : {Case{10, 2, "China"}, Case{20, 3, "Italy"}, Case{30, 4, "Aus"}, Case{40, 0, "Aus"}}) {
        next_day();
        MenuManager::envNo = c.level == 40 ? "Aus" : "US";
        end_day(c.level, 100);
        // Two presses within the frame, before the scene changes: one level forward.
        ui->nextButton->click();
        ui->nextButton->click();
        frames(1);
        EXPECT_EQ(LevelManager::levelNo, c.level + 1);
        EXPECT_EQ(MenuManager::envNo, c.env);
        EXPECT_EQ(loaded, std::vector<int>{c.scene}) << "from level " << c.level;
    }
}

TEST_F(EndOfDay, RestartPlaysTheSameDayAgain) {
    play_scene(3);
    ui->totalCoins = 40;
    ui->OnGameOver();
    frames(1);
    engine->set_time_scale(0);
    tap_canvas(object("HUD/GameOverPanel/Panel/RestartButton"));
    frames(1);
    ASSERT_NE(UIManager::_instance.get(), nullptr);
    EXPECT_EQ(UIManager::_instance->totalCoins, 0);  // a new day
    EXPECT_EQ(engine->scene_index(), kUsSceneNumber);
    EXPECT_EQ(LevelManager::levelNo, 3);
    EXPECT_EQ(engine->time().time_scale, 1);
    EXPECT_FALSE(UIManager::_instance->ending);
}

TEST_F(EndOfDay, DoubleRewardAddsTheDaysCoinsOnceMoreAndCountsUp) {
    end_day(3, 90);
    EXPECT_EQ(counter("TotalScore"), 90);
    tap_canvas(object("HUD/GameOverPanel/Panel/DoubleButton"));
    const auto asked = host->calls_of("ShowReward");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(counter("TotalScore"), 90);  // nothing before the video has been watched

    host->deliver("RewardCallBack", asked.front().args.front());
    frames(1);
    EXPECT_FALSE(ui->doubleButton->interactable);
    EXPECT_EQ(counter("TotalScore"), 180);
    seconds(2);
    EXPECT_EQ(text(ui->totalScore), "关卡获得：180金币");

    // A second callback (two requests were made, say) grants nothing more.
    ui->DoubleRewardCallBack();
    EXPECT_EQ(counter("TotalScore"), 180);
}

TEST_F(EndOfDay, SecondFailureAtTheFourthDayOffersTheRadio) {
    int opened = 0;
    engine->register_template("Radio", [&opened](Engine& e, GameObject* parent) {
        ++opened;
        return &e.create("RadioOffer", parent);
    });
    MenuManager::handcuffNo = 2;  // handcuffs owned, the radio not
    for (int day = 1; day <= 3; ++day) {
        next_day();
        end_day(4, 10);
        seconds(1);
        EXPECT_EQ(store().get_int("Unsuccessful"), day);
        EXPECT_EQ(opened, day >= 2 ? 1 : 0) << "after failure " << day;
    }
    EXPECT_EQ(host->count("BtnClick"), 3u + 1u);  // three day ends and the radio panel
}

TEST_F(EndOfDay, OwningRadioAndHandcuffsChangesNoFailureCounter) {
    store().set_int("Radio", 1);
    MenuManager::handcuffNo = 1;
    end_day(4, 10);
    EXPECT_FALSE(store().has_key("Unsuccessful"));
}

TEST_F(EndOfDay, ShopsThatAreNotThereLeaveTheEndOfDayPanelInPlace) {
    end_day(1, 100);
    EXPECT_TRUE(shown("HUD/GameOverPanel/Panel/UpgradeHand"));  // the first day points at the upgrades
    tap_canvas(object("HUD/GameOverPanel/Panel/UpgradeButton"));
    EXPECT_TRUE(shown("HUD/GameOverPanel"));
    EXPECT_EQ(store().get_int("SOUNDON"), 0);  // no shop to close and unmute again
    tap_canvas(object("HUD/GameOverPanel/Panel/AchievementsButton"));
    EXPECT_TRUE(run_until([&] { return !shown("HUD/Loader2"); }, 3));
    EXPECT_TRUE(shown("HUD/GameOverPanel"));

    // With the shop there, the panel makes way for it.
    engine->register_template("UpgradePanel",
                              [](Engine& e, GameObject* parent) { return &e.create("UpgradeShop", parent); });
    tap_canvas(object("HUD/GameOverPanel/Panel/UpgradeButton"));
    EXPECT_FALSE(shown("HUD/GameOverPanel"));
    EXPECT_FALSE(shown("HUD/GameOverPanel/Panel/UpgradeHand"));
    EXPECT_TRUE(shown("HUD/UpgradeShop"));
    EXPECT_EQ(store().get_int("Upgrade2"), 2);
}

TEST_F(EndOfDay, MenuButtonLoadsTheMenuThroughTheLoadingScreen) {
    end_day(2, 100);
    tap_canvas(object("HUD/GameOverPanel/Panel/MenuButton"));
    EXPECT_TRUE(shown("HUD/Loader"));
    EXPECT_TRUE(run_until([&] { return !loaded.empty(); }, 3));
    EXPECT_EQ(loaded, std::vector<int>{0});
}

// On the end-of-day panel the back key does what its menu button does, on a good and a lost day.
TEST_F(EndOfDay, TheBackKeyActsAsTheMenuButton) {
    for (const std::int32_t coins : {100, 20}) {
        SCOPED_TRACE(coins);
        end_day(2, coins);
        ASSERT_TRUE(shown("HUD/GameOverPanel"));
        event(PlatformEvent::Kind::Back);
        EXPECT_TRUE(shown("HUD/Loader"));
        EXPECT_TRUE(run_until([&] { return !loaded.empty(); }, 3));
        EXPECT_EQ(loaded, std::vector<int>{0});
        next_day();
    }
}

}  // namespace
}  // namespace sk
