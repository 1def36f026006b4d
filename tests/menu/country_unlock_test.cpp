// Opening the locked countries: for a rewarded video through the host bridge, or for 20 gold
// bars offered only to a player who holds them; and the country panel opened inside a level.
#include "core/progress/Currency.h"
#include "menu/EnvironmentPanel.h"
#include "menu/MenuManager.h"
#include "menu/Pause.h"
#include "specials/TutorialPanel.h"
#include "tests/menu/menu_fixture.h"

namespace sk::test {
namespace {

// Exercises the ways a locked country can be opened, by gold or by a watched video, and what
// choosing a country then does, both from the menu and from a paused level. The tests tap the
// cards and popups, then compare the lock images, the stored open flags, the gold balance and the
// static envNo that names the chosen country. For videos the host fake records the request string,
// and the test plays the host by delivering that string back. The pause tests register a small
// level scene of their own, since the country panel there is built under the pause panel.
constexpr const char* kPanel = "Menu/EnvPanel/Panel/";

class CountryPanel : public MenuTest {
protected:
    // The gold is set after the menu has started but before the Play button brings up the country
    // panel, so the panel opens on the wanted balance.
    void open_countries(int gold_bars) {
        open_menu();
        set_golds(store(), gold_bars, engine->random());
        tap("Menu/FrontPage/PlayButton");
        frames(1);
    }
    bool locked(const std::string& country, const std::string& lock_name) {
        return shown(std::string(kPanel) + country + "Card/" + lock_name);
    }
};

TEST_F(CountryPanel, BuyingItalyTakesTwentyGoldBarsAndLeavesTheOtherLocksAlone) {
    open_countries(25);
    tap(std::string(kPanel) + "ItalyCard/Italy_lock/ItalyGold");
    ASSERT_TRUE(shown("Menu/PopupPanel"));
    EXPECT_TRUE(shown("Menu/PopupPanel/Panel/YesNo"));
    EXPECT_EQ(label("Menu/PopupPanel/Panel/Text"), "花费20个金条\n解锁意大利？");
    tap("Menu/PopupPanel/Panel/YesNo/Yes");
    EXPECT_EQ(golds(store()), 5);
    EXPECT_EQ(label(std::string(kPanel) + "Golds/Count"), "5");
    EXPECT_EQ(store().get_int("ItalyOpen", 0), 1);
    EXPECT_TRUE(written_together({"Golds", "ItalyOpen"}));
    EXPECT_FALSE(locked("Italy", "Italy_lock"));
    EXPECT_TRUE(locked("China", "China_lock"));
    EXPECT_TRUE(locked("Aus", "Aus_lock"));
    EXPECT_EQ(store().get_int("ChinaOpen", -1), 0);
    EXPECT_EQ(store().get_int("AusOpen", -1), 0);
    EXPECT_FALSE(shown("Menu/PopupPanel"));
    ASSERT_TRUE(shown("Menu/EnvPanel"));  // the player now chooses the country
    frames(1);
    // Every open country says so under its card; a locked one shows its offers there.
    for (const char* open : {"US", "Italy"}) EXPECT_TRUE(shown(std::string(kPanel) + open + "Open")) << open;
    for (const char* closed : {"China", "Aus"}) EXPECT_FALSE(shown(std::string(kPanel) + closed + "Open")) << closed;

    tap(std::string(kPanel) + "ItalyCard");
    EXPECT_EQ(MenuManager::envNo, "Italy");
    EXPECT_TRUE(shown("Menu/LevelPanel"));
    EXPECT_TRUE(reported("ItalyLevel"));
}

TEST_F(CountryPanel, APlayerShortOfGoldIsToldHowManyAreMissingAndPaysNothing) {
    open_countries(7);
    tap(std::string(kPanel) + "ChinaCard/China_lock/ChinaGold");
    ASSERT_TRUE(shown("Menu/PopupPanel"));
    EXPECT_FALSE(shown("Menu/PopupPanel/Panel/YesNo"));
    EXPECT_TRUE(shown("Menu/PopupPanel/Panel/Cross"));
    // The shortfall is the price less the balance, 20 - 7 = 13. The popup then offers just an OK,
    // with no yes or no to answer.
    EXPECT_EQ(label("Menu/PopupPanel/Panel/Text"), "金条不足！\n解锁中国还差13个金条");
    tap("Menu/PopupPanel/Panel/Cross/OK");
    EXPECT_FALSE(shown("Menu/PopupPanel"));

    // Even asked directly, the purchase never takes the balance below nothing.
    object("Menu/EnvPanel").get<EnvironmentPanel>()->PurchaseLevel("ChinaOpen");
    // The direct call skips the popup and its balance check, so PurchaseLevel has to refuse by
    // itself: 7 - 20 would leave -13.
    EXPECT_EQ(golds(store()), 7);
    EXPECT_EQ(store().get_int("ChinaOpen", -1), 0);
    EXPECT_TRUE(locked("China", "China_lock"));
}

TEST_F(CountryPanel, ACountryOpenedByVideoReportsNoClickNameWhileADirectChoiceDoes) {
    open_countries(0);
    tap(std::string(kPanel) + "ItalyCard/Italy_lock/ItalyVideo");
    ASSERT_EQ(host->count("ShowReward"), 1u);
    // The request carries the reward name and the receiving component, separated by commas. The
    // host hands the same text back as its answer, so it is kept whole here rather than put
    // together again.
    const std::string request = host->calls_of("ShowReward")[0].args.at(0);
    EXPECT_NE(request.find(",ItalyLevelLock,EnvironmentPanel"), std::string::npos) << request;
    EXPECT_TRUE(locked("Italy", "Italy_lock"));  // nothing until the video has been watched

    host->deliver("RewardCallBack", request);
    frames(2);
    EXPECT_EQ(MenuManager::envNo, "Italy");
    EXPECT_EQ(store().get_int("ItalyOpen", 0), 1);
    EXPECT_TRUE(shown("Menu/LevelPanel"));
    // After a rewarded unlock the country is chosen without another tap, so the country panel is
    // already gone and the level panel is up. That path leaves out the ItalyLevel report, which
    // belongs to a direct choice.
    EXPECT_EQ(engine->find("Menu/EnvPanel"), nullptr);
    EXPECT_FALSE(reported("ItalyLevel"));

    // Back to a fresh country panel: the same country chosen directly is reported.
    tap("Menu/LevelPanel/Panel/BackButton");
    frames(1);
    tap(std::string(kPanel) + "ItalyCard");
    EXPECT_TRUE(reported("ItalyLevel"));
}

TEST_F(CountryPanel, ACallbackNamingAnotherCountryThanTheOneAskedOpensNothing) {
    open_countries(0);
    tap(std::string(kPanel) + "ItalyCard/Italy_lock/ItalyVideo");
    const std::string request = host->calls_of("ShowReward").at(0).args.at(0);
    std::string forged = request;
    // Just the reward name changes; the rest of the request stays as it was sent. A refusal can
    // therefore come only from comparing the named country with the one asked for.
    forged.replace(forged.find("ItalyLevelLock"), std::string("ItalyLevelLock").size(), "AustraliaLevelLock");
    host->deliver("RewardCallBack", forged);
    frames(2);
    EXPECT_EQ(store().get_int("AusOpen", 0), 0);
    EXPECT_EQ(store().get_int("ItalyOpen", 0), 0);
    EXPECT_TRUE(locked("Aus", "Aus_lock"));

    // The genuine answer still opens the country asked for.
    host->deliver("RewardCallBack", request);
    frames(2);
    EXPECT_EQ(store().get_int("ItalyOpen", 0), 1);
    EXPECT_EQ(store().get_int("AusOpen", 0), 0);
}

TEST_F(CountryPanel, AVideoForAPanelClosedMeanwhileGrantsNothing) {
    open_countries(0);
    tap(std::string(kPanel) + "AusCard/Aus_lock/AusVideo");
    const std::string request = host->calls_of("ShowReward").at(0).args.at(0);
    tap(std::string(kPanel) + "CloseButton");
    frames(1);
    // The answer arrives after its panel has been closed. It must neither write the open flag nor
    // choose a country, so envNo still reads US and no level panel appears.
    host->deliver("RewardCallBack", request);
    frames(2);
    EXPECT_EQ(store().get_int("AusOpen", 0), 0);
    EXPECT_EQ(MenuManager::envNo, "US");
    EXPECT_FALSE(shown("Menu/LevelPanel"));
}

// A level scene as the pause panel sees it: a panel carrying Pause, no menu.
void pause_scene(Engine& e) {
    // Runs each time the level scene is loaded, so a restart gets a fresh canvas and a fresh pause
    // panel.
    GameObject& canvas = e.create("Hud");
    canvas.canvas_root = true;
    GameObject& panel = e.create("Pausepanel", &canvas);
    panel.add<RectTransform>().size = {1920, 1080};
    panel.add<Pause>();
}

TEST_F(CountryPanel, ACountryChosenFromThePausePanelTakesThePlayerToItsLevelsInTheMenu) {
    engine->register_scene(1, "US_Scene", pause_scene);
    engine->load_scene("US_Scene");
    frames(2);
    engine->set_time_scale(0);  // paused
    // The flag is static and outlives scenes, so it is given a known value first. Opening the
    // country panel raises it, and closing must put back the earlier value.
    TutorialPanel::popupPanelActive = false;
    object("Hud/Pausepanel").get<Pause>()->MenuPanel();
    frames(1);
    ASSERT_TRUE(shown("Hud/Pausepanel/EnvPanel"));
    EXPECT_TRUE(TutorialPanel::popupPanelActive);

    // Closed again, the day's own flag is back as it was.
    tap("Hud/Pausepanel/EnvPanel/Panel/CloseButton");
    frames(1);
    EXPECT_FALSE(TutorialPanel::popupPanelActive);

    object("Hud/Pausepanel").get<Pause>()->MenuPanel();
    frames(1);
    // Bought there too, with the popup beside the panel.
    set_golds(store(), 25, engine->random());
    // The popup sits beside the country panel under Pausepanel, not under Menu, so its paths
    // differ from those used in the menu tests.
    tap("Hud/Pausepanel/EnvPanel/Panel/ChinaCard/China_lock/ChinaGold");
    ASSERT_TRUE(shown("Hud/Pausepanel/PopupPanel"));
    tap("Hud/Pausepanel/PopupPanel/Panel/YesNo/Yes");
    EXPECT_EQ(store().get_int("ChinaOpen", 0), 1);
    EXPECT_EQ(golds(store()), 5);
    EXPECT_FALSE(shown("Hud/Pausepanel/PopupPanel"));
    tap("Hud/Pausepanel/EnvPanel/Panel/USCard");
    frames(2);
    EXPECT_EQ(engine->scene_name(), "MenuScene");
    // Choosing a country while paused has to restore the time scale as well as change scene, or
    // the menu would start with its time stopped.
    EXPECT_EQ(engine->time().time_scale, 1.0f);
    EXPECT_TRUE(shown("Menu/LevelPanel"));
    EXPECT_EQ(MenuManager::envNo, "US");
}

TEST_F(CountryPanel, ThePausePanelResumesAndRestarts) {
    engine->register_scene(1, "US_Scene", pause_scene);
    engine->load_scene("US_Scene");
    frames(2);
    engine->set_time_scale(0);
    Pause* pause = object("Hud/Pausepanel").get<Pause>();
    pause->Resume();
    EXPECT_FALSE(shown("Hud/Pausepanel"));
    EXPECT_EQ(engine->time().time_scale, 1.0f);
    engine->set_time_scale(0);
    // Resume only hides the panel, so the pointer still refers to a live component here. Restart
    // loads the scene again and replaces that object, so the pointer must not be used after the
    // next frame.
    pause->Restart();
    frames(1);
    EXPECT_EQ(engine->scene_name(), "US_Scene");
    EXPECT_TRUE(shown("Hud/Pausepanel"));  // the level was built again
    EXPECT_EQ(engine->time().time_scale, 1.0f);
}

}  // namespace
}  // namespace sk::test
