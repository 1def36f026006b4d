// From the front page to a level: the country panel's first start, the level buttons' states,
// choosing a level, the loading screen, coming back with a country chosen in a level, and exit.
#include "core/LevelManager.h"
#include "core/progress/Currency.h"
#include "core/progress/ScrambledCounter.h"
#include "menu/Loader.h"
#include "core/LoadingHints.h"
#include "menu/MenuManager.h"
#include "menu/OpenLevel.h"
#include "tests/menu/menu_fixture.h"

namespace sk::test {
namespace {

constexpr const char* kLocks[] = {"China_lock", "Italy_lock", "Aus_lock"};
constexpr const char* kOpenKeys[] = {"ChinaOpen", "ItalyOpen", "AusOpen"};

std::string card(const std::string& country) { return "Menu/EnvPanel/Panel/" + country + "Card"; }
std::string lock(const std::string& country, const char* lock_name) { return card(country) + "/" + lock_name; }
std::string level_button(int n) { return "Menu/LevelPanel/Panel/Levels/Level" + std::to_string(n); }

TEST_F(MenuTest, FirstStartWritesTheCountryFlagsOnceAndKeepsThreeCountriesLocked) {
    open_menu();
    EXPECT_TRUE(store().has_key("PlateUpgrade"));  // first-run defaults came with the menu
    EXPECT_EQ(golds(store()), 1);
    EXPECT_FALSE(store().has_key("levelaaa"));
    tap("Menu/FrontPage/PlayButton");
    frames(1);
    EXPECT_EQ(store().get_int("levelaaa", 0), 1);
    const char* countries[] = {"China", "Italy", "Aus"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(store().get_int(kOpenKeys[i], -1), 0) << kOpenKeys[i];
        EXPECT_TRUE(shown(lock(countries[i], kLocks[i]))) << kLocks[i];
    }
    EXPECT_TRUE(reported("UsLevel"));

    // A country opened since is not locked again by a later panel.
    store().set_int("ItalyOpen", 1);
    tap("Menu/EnvPanel/Panel/CloseButton");
    tap("Menu/FrontPage/PlayButton");
    frames(1);
    EXPECT_EQ(store().get_int("ItalyOpen", 0), 1);
    EXPECT_FALSE(shown(lock("Italy", "Italy_lock")));
    EXPECT_TRUE(shown(lock("China", "China_lock")));
}

TEST_F(MenuTest, TheUsIsAlwaysOpenAndLeadsToItsLevelPanel) {
    open_menu();
    tap("Menu/FrontPage/PlayButton");
    tap(card("US"));
    EXPECT_EQ(MenuManager::envNo, "US");
    EXPECT_TRUE(shown("Menu/LevelPanel"));
    EXPECT_EQ(engine->find("Menu/EnvPanel"), nullptr);
    EXPECT_EQ(label("Menu/LevelPanel/Panel/Heading/Title"), "美国");
    EXPECT_EQ(label("Menu/LevelPanel/Panel/Golds/Count"), "1");
    EXPECT_EQ(label("Menu/LevelPanel/Panel/Coins/Count"), "100");
}

struct LevelCase {
    const char* name;
    const char* country;
    int completed;
    std::vector<int> starred;
    // Per level 1..10: 'T' ticked, 'O' open to play, 'L' locked.
    const char* states;
};
// Named in test output by its case, not by its bytes.
inline void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class LevelButtons : public MenuTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelButtons, ShowTickLockAndStarByTheCountrysProgress) {
    const LevelCase& c = GetParam();
    open_menu();
    set_counter(store(), std::string(c.country) + "Levels", c.completed, engine->random());
    for (int s : c.starred) store().set_int(std::string(c.country) + "Stars" + std::to_string(s), 1);
    MenuManager::envNo = c.country;
    object("Menu/LevelPanel").set_active(true);
    frames(1);
    for (int n = 1; n <= 10; ++n) {
        const std::string b = level_button(n);
        const char state = c.states[n - 1];
        EXPECT_EQ(shown(b + "/Tile/Tick"), state == 'T') << c.name << " level " << n;
        EXPECT_EQ(shown(b + "/Tile/Lock"), state == 'L') << c.name << " level " << n;
        EXPECT_EQ(object(b).get<Button>()->interactable, state != 'L') << c.name << " level " << n;
        const bool star = std::find(c.starred.begin(), c.starred.end(), n) != c.starred.end();
        EXPECT_EQ(shown(b + "/Tile/Star"), star) << c.name << " level " << n;
    }
    EXPECT_EQ(object(level_button(1)).get<OpenLevel>()->myName, std::string(c.country) + "Stars");
}

INSTANTIATE_TEST_SUITE_P(Progress, LevelButtons,
                         ::testing::Values(LevelCase{"NoneDone", "US", 0, {}, "OLLLLLLLLL"},
                                           LevelCase{"AllDone", "US", 10, {}, "TTTTTTTTTT"},
                                           LevelCase{"ChinaThreeDoneSecondStarred", "China", 3, {2}, "TTTOLLLLLL"},
                                           // as a damaged counter reads: held at the largest count
                                           LevelCase{"LargestCount", "Aus", 2'147'483'647, {}, "TTTTTTTTTT"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(MenuTest, ALockedLevelIgnoresItsPressAndAnUnreadableCounterLeavesOnlyLevelOne) {
    open_menu();
    store().set_string("USLevels", "not-a-counter");
    object("Menu/LevelPanel").set_active(true);
    frames(1);
    EXPECT_FALSE(object(level_button(2)).get<Button>()->interactable);
    tap(level_button(2));
    EXPECT_FALSE(shown("LoadingScreen"));
    EXPECT_FALSE(reported("GameStart"));
    EXPECT_TRUE(object(level_button(1)).get<Button>()->interactable);
}

TEST_F(MenuTest, ChoosingLevelFourOfItalyPlaysLevelTwentyFourThroughOneLoad) {
    open_menu();
    set_counter(store(), "ItalyLevels", 5, engine->random());
    MenuManager::envNo = "Italy";
    object("Menu/LevelPanel").set_active(true);
    frames(1);
    tap(level_button(4));
    EXPECT_EQ(LevelManager::levelNo, 24);
    EXPECT_EQ(Loader::levelToLoad, "Italy_Scene");
    EXPECT_TRUE(reported("GameStart"));
    ASSERT_TRUE(shown("LoadingScreen"));
    seconds(2);
    EXPECT_EQ(engine->scene_name(), "Italy_Scene");
    EXPECT_EQ(built["Italy_Scene"], 1);
    EXPECT_EQ(engine->find("LoadingScreen"), nullptr);  // gone in the new scene
    EXPECT_EQ(engine->find("Menu"), nullptr);
}

TEST_F(MenuTest, TheLoadingBarStepsFromAHundredthAndLoadsOnTheFirstFrameAtNineTenths) {
    open_menu();
    object("Menu/LevelPanel").set_active(true);
    frames(1);
    const std::string button = level_button(1);
    const Rect box = object(button).get<RectTransform>()->canvas_box();
    const Vec2 at = Camera::canvas_to_screen({(box.xmin + box.xmax) / 2, (box.ymin + box.ymax) / 2, 0});
    engine->push_event({PlatformEvent::Kind::PointerDown, at.x, at.y});
    frames(1);
    engine->push_event({PlatformEvent::Kind::PointerUp, at.x, at.y});
    frames(1);  // the press lands: the loading screen shows
    Loader* loader = object("LoadingScreen").get<Loader>();
    ASSERT_NE(loader, nullptr);
    EXPECT_GE(loader->rand, 0);
    EXPECT_LT(loader->rand, 8);
    EXPECT_EQ(loader->loader_text->text(), loading_hint(loader->rand));

    std::vector<float> fills{loader->loader->fill_amount};
    while (engine->scene_name() == "MenuScene" && fills.size() < 200) {
        frames(1);
        if (engine->scene_name() == "MenuScene") fills.push_back(loader->loader->fill_amount);
    }
    ASSERT_EQ(engine->scene_name(), "US_Scene");
    // Shown at a hundredth (the first step may already be in), 0.009 a frame, every fill short of
    // 0.9 until the frame whose step reached it.
    EXPECT_TRUE(std::abs(fills.front() - Loader::kStartFill) < 1e-6f ||
                std::abs(fills.front() - Loader::kStartFill - Loader::kFillPerFrame) < 1e-6f);
    for (std::size_t i = 1; i < fills.size(); ++i) EXPECT_NEAR(fills[i] - fills[i - 1], Loader::kFillPerFrame, 1e-5f);
    EXPECT_LT(fills.back(), Loader::kLoadAt);
    EXPECT_GE(fills.back() + Loader::kFillPerFrame, Loader::kLoadAt);
    EXPECT_NEAR(static_cast<double>(fills.size()), 99.0, 1.0);
    frames(5);
    EXPECT_EQ(built["US_Scene"], 1);
    EXPECT_EQ(engine->find("LoadingScreen"), nullptr);
}

TEST_F(MenuTest, ALevelOfACountryWhoseSceneIsMissingLeavesThePlayerInTheMenu) {
    open_menu();
    MenuManager::envNo = "China";
    object("Menu/LevelPanel").set_active(true);
    frames(1);
    tap(level_button(1));
    EXPECT_EQ(LevelManager::levelNo, 11);
    seconds(2);
    EXPECT_EQ(engine->scene_name(), "MenuScene");
    EXPECT_FALSE(shown("LoadingScreen"));
    EXPECT_TRUE(shown("Menu/LevelPanel"));
    EXPECT_TRUE(shown("Menu/PopupPanel"));  // the player is told the stand opens later
}

TEST_F(MenuTest, ACountryChosenInsideALevelOpensItsLevelPanelInTheMenu) {
    engine->load_scene("US_Scene");
    frames(1);
    MenuManager::open_country_on_arrival("Italy");
    open_menu();
    EXPECT_EQ(MenuManager::envNo, "Italy");
    EXPECT_TRUE(shown("Menu/LevelPanel"));
    EXPECT_EQ(label("Menu/LevelPanel/Panel/Heading/Title"), "意大利");
    EXPECT_EQ(MenuManager::countryOnArrival, "");
    // Only once: the next visit opens on the front page.
    open_menu();
    EXPECT_FALSE(shown("Menu/LevelPanel"));
}

// The back key closes the topmost panel or popup first; only over a bare menu does it ask to exit,
// and on that question it stays in the game.
TEST_F(MenuTest, TheBackKeyClosesTheTopmostPanelThenAsksToExitAndThereStays) {
    open_menu();
    auto back = [this] {
        engine->push_event({PlatformEvent::Kind::Back, 0, 0});
        frames(2);
    };
    auto exit_panels = [this] {
        int n = 0;
        for (GameObject* c : object("Menu").children()) n += c->name == "ExitPanel" && !c->destroyed() ? 1 : 0;
        return n;
    };

    // The level panel goes back to the country panel, which then closes.
    tap("Menu/FrontPage/PlayButton");
    tap(card("US"));
    ASSERT_TRUE(shown("Menu/LevelPanel"));
    back();
    EXPECT_FALSE(shown("Menu/LevelPanel"));
    ASSERT_NE(engine->find("Menu/EnvPanel"), nullptr);
    back();
    EXPECT_EQ(engine->find("Menu/EnvPanel"), nullptr);
    EXPECT_EQ(exit_panels(), 0);
    // A popup over the menu goes before anything under it.
    ASSERT_NE(MenuManager::_instance->ShowMessage("测试"), nullptr);
    back();
    EXPECT_FALSE(shown("Menu/PopupPanel")) << "the popup closed";
    EXPECT_EQ(exit_panels(), 0);

    // Over the bare menu: the exit question, once; on it the back key stays in the game.
    back();
    EXPECT_EQ(exit_panels(), 1);
    back();
    EXPECT_EQ(exit_panels(), 0);
    EXPECT_FALSE(engine->quit_requested());
    back();
    ASSERT_EQ(exit_panels(), 1);
    tap("Menu/ExitPanel/Panel/Stay");
    frames(1);
    EXPECT_EQ(engine->find("Menu/ExitPanel"), nullptr);
    EXPECT_FALSE(engine->quit_requested());
    engine->push_event({PlatformEvent::Kind::Back, 0, 0});
    frames(2);
    tap("Menu/ExitPanel/Panel/Quit");
    EXPECT_TRUE(engine->quit_requested());
    EXPECT_TRUE(reported("GameExit"));
}

TEST_F(MenuTest, TheAchievementsBarFillsThenOpensThePanelAndHides) {
    open_menu();
    tap("Menu/FrontPage/AchievementsButton");
    EXPECT_TRUE(shown("Menu/AchievementsLoading"));
    seconds(1);
    EXPECT_FALSE(shown("Menu/AchievementsLoading"));
    EXPECT_TRUE(reported("AchievmentPanel"));
}

TEST_F(MenuTest, TheAchievementsMarkerShowsWhileRewardsWait) {
    open_menu();
    EXPECT_FALSE(shown("Menu/FrontPage/AchievementsButton/AchievementHint"));
    store().set_int("claimvalue", 2);
    frames(1);
    EXPECT_TRUE(shown("Menu/FrontPage/AchievementsButton/AchievementHint"));
    store().set_int("claimvalue", 0);
    frames(1);
    EXPECT_FALSE(shown("Menu/FrontPage/AchievementsButton/AchievementHint"));
}

}  // namespace
}  // namespace sk::test
