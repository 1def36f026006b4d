// The decorations shop: the design a slot tile opens on, buying (which also chooses) and choosing,
// pages and arrows, the locks of closed countries, and the chosen design on the next day's stand
// with the bonus it gives.
#include "menu/DecorationItems.h"
#include "menu/DecorationPanel.h"
#include "menu/MenuManager.h"
#include "platform/sprite_renderer.h"
#include "shops_fixture.h"

namespace sk::test {
namespace {

// Plays the shop through presses on scene paths, then compares the store, the balance and the
// labels and pictures on screen. A test first opens the menu or a day with a balance, and
// open_decorations walks from there to the decoration tab. Whether UIManager::_instance exists
// decides the route and the root of the paths: HUD in a day, Menu otherwise. A design's picture
// name is also the store key that marks it as owned, while the slot's key holds the name of the
// chosen design.
class Decorations : public ShopsTest {
public:
    void open_decorations() {
        // In a day the way in is a lock on the stand, and from the menu it is a button on the
        // front page. Both lead to the same hub panel, so the steps after this are shared.
        if (UIManager::_instance)
            tap("Stand/GrillLock1");
        else
            press("Menu/FrontPage/UpgradesButton");
        dismiss_introduction();
        press(hub_path() + "/Panel/DecorationTab");
        seconds(0.5);
    }
    std::string slot(std::string_view key, int page = 1) const {
        // In the menu, US_TableCover gives "Menu/DecorationPanel/Panel/Page1/US_TableCover". Slots
        // on the second page need the page passed in.
        return std::string(UIManager::_instance ? "HUD" : "Menu") + "/DecorationPanel/Panel/Page" +
               std::to_string(page) + "/" + std::string(key);
    }
    std::string looked_at(std::string_view key) const {
        // Works for slots on the first page, since slot is called without a page. The path must
        // exist, because the result of find is used at once.
        return find(slot(key) + "/Design")->get<Image>()->picture_name();
    }
    // Gives tests the component itself, so they can call its methods when the matching button is
    // hidden.
    DecorationItems& tile(std::string_view key) { return *find(slot(key))->get<DecorationItems>(); }
};

TEST_F(Decorations, ANewPlayerSeesTheFirstDesignNotOwnedAndBuyingItChoosesIt) {
    open_menu(400, 0);  // the second cover costs 400 coins and no gold
    open_decorations();
    EXPECT_EQ(looked_at("US_TableCover"), "US/base-flat-2");
    EXPECT_EQ(label(slot("US_TableCover") + "/BuyButton/Coins"), "400");
    EXPECT_FALSE(shown(slot("US_TableCover") + "/BuyButton/Gold"));
    EXPECT_FALSE(shown(slot("US_TableCover") + "/ChooseButton"));
    // The small design buttons count from 0 and the picture names from 1, so Design0 stands for
    // US/base-flat-1 and Design3 for US/base-flat-4.
    EXPECT_TRUE(shown(slot("US_TableCover") + "/Design0/Owned"));
    EXPECT_FALSE(shown(slot("US_TableCover") + "/Design1/Owned"));

    press(slot("US_TableCover") + "/BuyButton");
    EXPECT_EQ(coins(), 0);
    // Buying leaves two records: the slot's key now names the design as chosen, and a key named
    // after the design marks it as owned.
    EXPECT_EQ(store().get_string("US_TableCover"), "US/base-flat-2");
    EXPECT_TRUE(store().has_key("US/base-flat-2"));
    // The label reads "chosen" here; on an owned design that is not in use it reads "choose".
    EXPECT_EQ(label(slot("US_TableCover") + "/ChooseButton/Text"), "已选择");
    EXPECT_FALSE(shown(slot("US_TableCover") + "/BuyButton"));
    EXPECT_TRUE(shown(slot("US_TableCover") + "/Design1/Owned"));
    EXPECT_EQ(reports_of("BuyDecoration"), 1);

    // Never paid twice, however the press comes.
    give(5000, 50);
    // The buy button is hidden by now, so the method is called directly. 5000 coins would cover
    // the price of 400, so the balance cannot be what stops it.
    tile("US_TableCover").PurchaseItem();
    EXPECT_EQ(coins(), 5000);
    EXPECT_EQ(reports_of("BuyDecoration"), 1);

    // A design looked at but not owned shows its prices; choosing it does nothing.
    press(slot("US_TableCover") + "/Design3");
    EXPECT_EQ(looked_at("US_TableCover"), "US/base-flat-4");
    EXPECT_EQ(label(slot("US_TableCover") + "/BuyButton/Coins"), "2500");
    EXPECT_EQ(label(slot("US_TableCover") + "/BuyButton/Gold/Count"), "8");
    tile("US_TableCover").SelectItem();
    EXPECT_EQ(store().get_string("US_TableCover"), "US/base-flat-2");
}

TEST_F(Decorations, WithAllFourOwnedTheTileOpensOnTheFirstAndChoosesWithoutCost) {
    open_menu(0, 0);
    // The first design is not written here because a new player already owns it, which makes four.
    for (const char* d : {"US/top-floor-2", "US/top-floor-3", "US/top-floor-4"}) store().set_int(d, 1);
    store().set_string("US_TableTop", "US/top-floor-3");
    open_decorations();
    const std::string top = slot("US_TableTop");
    // With nothing left to buy the tile falls back to the first design, not to the chosen third,
    // so its button offers a choice.
    EXPECT_EQ(looked_at("US_TableTop"), "US/top-floor-1");
    EXPECT_FALSE(shown(top + "/BuyButton"));
    EXPECT_EQ(label(top + "/ChooseButton/Text"), "选择");
    press(top + "/ChooseButton");
    EXPECT_EQ(store().get_string("US_TableTop"), "US/top-floor-1");
    EXPECT_EQ(label(top + "/ChooseButton/Text"), "已选择");
    press(top + "/ChooseButton");  // the chosen one again: nothing changes
    EXPECT_EQ(store().get_string("US_TableTop"), "US/top-floor-1");

    press(top + "/Design2");
    EXPECT_EQ(label(top + "/ChooseButton/Text"), "选择");
    press(top + "/ChooseButton");
    EXPECT_EQ(store().get_string("US_TableTop"), "US/top-floor-3");
    EXPECT_EQ(coins(), 0);
}

TEST_F(Decorations, PagesTurnWithTheArrowsAndClosedCountriesStayLocked) {
    open_menu();
    // The country is opened before the shop is, so that the locks shown already follow it. China
    // and Australia stay closed.
    store().set_int("ItalyOpen", 1);
    open_decorations();
    const std::string body = "Menu/DecorationPanel/Panel/";
    EXPECT_TRUE(shown(body + "Page1"));
    EXPECT_FALSE(shown(body + "Page2"));
    EXPECT_FALSE(shown(body + "LeftArrow"));
    EXPECT_TRUE(shown(slot("China_TableCover") + "/Lock"));
    EXPECT_TRUE(shown(slot("China_TableTop") + "/Lock"));
    EXPECT_FALSE(shown(slot("US_TableCover") + "/Lock"));

    press(body + "RightArrow");
    EXPECT_TRUE(shown(body + "Page2"));
    EXPECT_FALSE(shown(body + "Page1"));
    EXPECT_FALSE(shown(body + "RightArrow"));
    EXPECT_TRUE(shown(body + "LeftArrow"));
    EXPECT_EQ(label(body + "PageNumber/Text"), "2/2");
    EXPECT_FALSE(shown(slot("Italy_TableCover", 2) + "/Lock"));
    EXPECT_TRUE(shown(slot("Aus_TableTop", 2) + "/Lock"));
    DecorationPanel* panel = DecorationPanel::_instance.get();
    // The right arrow is hidden on the last page, so the method is called directly to show that it
    // holds the page at 2 by itself.
    panel->MoveRight();  // past the last page: nothing
    EXPECT_EQ(panel->selectedPanel, 2);
    press(body + "LeftArrow");
    EXPECT_TRUE(shown(body + "Page1"));
    panel->MoveLeft();
    EXPECT_EQ(panel->selectedPanel, 1);

    // A panel of one page shows neither arrow.
    press(body + "CloseButton");
    engine->instantiate("DecorationPanel", find("Menu"));
    // Instantiating made a new panel, so the instance is fetched again; the earlier pointer
    // belongs to the panel closed above.
    DecorationPanel* single = DecorationPanel::_instance.get();
    single->noOfPanels = 1;
    // The count was changed after the panel was made, so it gets two frames to bring its arrows
    // into line.
    frames(2);
    EXPECT_FALSE(single->leftArrow->active_self());
    EXPECT_FALSE(single->rightArrow->active_self());
}

TEST_F(Decorations, RunningShortSpendsNothingAndTheMenuRemembersTheShop) {
    open_menu(2500, 7);  // the fourth cover costs 2500 coins and 8 gold bars
    open_decorations();
    press(slot("US_TableCover") + "/Design3");
    press(slot("US_TableCover") + "/BuyButton");
    EXPECT_TRUE(shown("Menu/InsufficinetGold"));
    // The coins alone would have been enough. That they are all still there shows both prices are
    // checked before either is taken.
    EXPECT_EQ(coins(), 2500);
    EXPECT_FALSE(store().has_key("US/base-flat-4"));
    EXPECT_EQ(MenuManager::_instance->lastPanelName, "DecorationPanel");
    EXPECT_EQ(MenuManager::_instance->lastPanel.get(), find("Menu/DecorationPanel"));
    press("Menu/InsufficinetGold/Panel/Yes");
    // Closing the gold panel leads back to the shop the menu remembered, not to the front page.
    press("Menu/GoldPanel/Panel/CloseButton");
    frames(1);
    EXPECT_TRUE(shown("Menu/DecorationPanel"));
}

TEST_F(Decorations, TheChosenCoverShowsOnTheNextDayAndRaisesEveryCoinPile) {
    open_menu(1400, 3);
    open_decorations();
    press(slot("US_TableCover") + "/Design2");
    press(slot("US_TableCover") + "/BuyButton");  // 1000 coins and 3 gold bars
    ASSERT_EQ(store().get_string("US_TableCover"), "US/base-flat-3");
    open_day(4);
    EXPECT_EQ(US_Manager::_instance->tableCover->picture_name(), "US/base-flat-3");
    EXPECT_EQ(UIManager::_instance->_tabelcover, 3);
    // The third cover is two ranks above the first, so the bonus is 2 * 5 = 10.
    EXPECT_EQ(UIManager::_instance->Bonus_coin, 10) << "a US day gives 5 coins a pile for each rank above the first";
}

TEST_F(Decorations, InADayAShortfallOpensTheDaysPopupAndABoughtDesignWaitsForTheNextDay) {
    open_day(4, 300, 0);
    open_decorations();
    // The open shop holds the day's clock at zero.
    EXPECT_EQ(time_scale(), 0);
    // Short of both for the fourth cover: the coins are named first, and nothing is spent.
    press(slot("US_TableCover") + "/Design3");
    press(slot("US_TableCover") + "/BuyButton");
    EXPECT_TRUE(shown("HUD/InsufficinetCoin"));
    EXPECT_FALSE(shown("HUD/InsufficinetGold"));
    EXPECT_EQ(coins(), 300);
    press("HUD/InsufficinetCoin/Panel/No");
    frames(1);
    EXPECT_TRUE(shown("HUD/DecorationPanel"));

    // give sets the balance and does not add to it: the 300 coins from before are gone, so paying
    // 400 leaves exactly 0.
    give(400, 0);
    press(slot("US_TableCover") + "/Design1");
    press(slot("US_TableCover") + "/BuyButton");
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(store().get_string("US_TableCover"), "US/base-flat-2");
    // The decoration panel lies over the upgrade panel, and both have to be closed before the
    // day's clock runs again.
    press("HUD/DecorationPanel/Panel/CloseButton");
    press("HUD/UpgradePanel/Panel/CloseButton");
    frames(1);
    EXPECT_EQ(time_scale(), 1);
    EXPECT_EQ(US_Manager::_instance->tableCover->picture_name(), "US/base-flat-1") << "the running day keeps its stand";
    EXPECT_EQ(UIManager::_instance->Bonus_coin, 0);

    open_day(5);
    // The new day takes the design from the store. The second cover is one rank above the first,
    // hence a bonus of 5.
    EXPECT_EQ(US_Manager::_instance->tableCover->picture_name(), "US/base-flat-2");
    EXPECT_EQ(UIManager::_instance->Bonus_coin, 5);
}

}  // namespace
}  // namespace sk::test
