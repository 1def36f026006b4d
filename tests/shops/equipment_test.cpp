// The equipment shop from the menu: what a new player sees, buying levels with the exact price,
// coins-only levels, the fridge bought once, running short, and the balance count-down.
#include "core/progress/FirstRunDefaults.h"
#include "core/progress/ScrambledCounter.h"
#include "menu/EquipmentPanel.h"
#include "menu/MenuManager.h"
#include "platform/audio_source.h"
#include "platform/ui.h"
#include "shops_fixture.h"

namespace sk::test {
namespace {

// The helpers look their element up by path on each call and keep no pointer, so they stay usable
// after the shop has been closed and opened again.
class Equipment : public ShopsTest {
protected:
    std::string shown_picture() {
        // A missing picture element gives an empty name, so a comparison fails with a readable
        // message instead of crashing on a null pointer.
        const GameObject* o = find(shop("Panel/Details/Next"));
        return o ? o->get<Image>()->picture_name() : "";
    }
    bool buy_shown() { return shown(shop("Panel/Details/BuyButton")); }
    // A price in coins alone is told by the gold element being hidden, so this is asked before the
    // text of gold_price() means anything.
    bool gold_price_shown() { return shown(shop("Panel/Details/Prices/Gold")); }
    std::string coin_price() { return label(shop("Panel/Details/Prices/Coins")); }
    std::string gold_price() { return label(shop("Panel/Details/Prices/Gold/Count")); }
    // Counts the lit pips among Pip0 to Pip2. The expected count is one more than the level: 1 for
    // a grill at level 0, 3 at level 2.
    int pips_shown(std::string_view item) {
        int n = 0;
        for (int i = 0; i < 3; ++i) n += shown(tile(item) + "/Pip" + std::to_string(i)) ? 1 : 0;
        return n;
    }
};

TEST_F(Equipment, ANewPlayerSeesTheUsGrillAtLevelZeroAndTheClosedCountriesLocked) {
    struct Case {
        const char* open;  // the open key set to 1, or none
        bool china, italy, aus;  // locks shown
    };
    const Case cases[] = {{nullptr, true, true, true}, {"ChinaOpen", false, true, true}, {"AusOpen", true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open ? c.open : "none open");
        open_menu(100, 1);
        // All three keys are written before one is opened, so the Australian case does not depend
        // on what the Chinese case before it left in the store. The shop is opened only after
        // that, with the locks' state already decided.
        for (const char* key : {"ChinaOpen", "ItalyOpen", "AusOpen"}) store().set_int(key, 0);
        if (c.open) store().set_int(c.open, 1);
        open_equipment_from_menu();
        EXPECT_EQ(label(shop("Panel/Details/Title")), "烤架");
        EXPECT_EQ(shown_picture(), "shop/us-grill-1");
        EXPECT_EQ(label(shop("Panel/Details/Capacity")), "现在：1个烤架，2个位置");
        EXPECT_EQ(coin_price(), "600");
        EXPECT_FALSE(gold_price_shown());
        EXPECT_TRUE(buy_shown());
        EXPECT_EQ(pips_shown("Grills"), 1);
        EXPECT_EQ(label(shop("Panel/Golds/Count")), "1");
        EXPECT_EQ(label(shop("Panel/Coins/Count")), "100");
        // Two tiles for each country, so a lock that follows its own item instead of the country's
        // key is noticed.
        const std::pair<const char*, bool> locks[] = {
            {"ChinaPlate", c.china}, {"ChinaSoupContainer", c.china}, {"ItalyFridge", c.italy},
            {"Oven", c.italy},       {"AusGrills", c.aus},            {"Fries", c.aus}};
        for (const auto& [item, locked] : locks) EXPECT_EQ(shown(tile(item) + "/Lock"), locked) << item;
        // A locked tile takes no choice: the grill stays shown.
        if (c.china) {
            tap(tile("ChinaPans"));
            EXPECT_EQ(label(shop("Panel/Details/Title")), "烤架");
        }
    }
}

TEST_F(Equipment, TwoPurchasesWithTheExactPricesReachTheFinishedGrill) {
    // Exactly the two prices together: 600 coins for the first level, then 1800 coins and 6 gold
    // bars for the second. Any overcharge on the first would leave the second out of reach.
    open_menu(600 + 1800, 6);
    open_equipment_from_menu();
    press(shop("Panel/Details/BuyButton"));
    EXPECT_EQ(level_of("GrillsUpgrade"), 1);
    EXPECT_EQ(coins(), 1800);
    EXPECT_TRUE(EquipmentPanel::_instance->coinSound->is_playing()) << "the till rings with the purchase";
    // The picture shows the level on offer, not the one owned: level 0 offers us-grill-1, level 1
    // offers us-grill-2. At level 2 nothing follows, so the last picture stays.
    EXPECT_EQ(shown_picture(), "shop/us-grill-2");
    EXPECT_EQ(coin_price(), "1800");
    EXPECT_EQ(gold_price(), "6");
    EXPECT_EQ(pips_shown("Grills"), 2);

    press(shop("Panel/Details/BuyButton"));
    EXPECT_EQ(level_of("GrillsUpgrade"), 2);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(shown_picture(), "shop/us-grill-2");
    EXPECT_EQ(label(shop("Panel/Details/Capacity")), "已满级：3个烤架，6个位置");
    EXPECT_FALSE(buy_shown());
    EXPECT_EQ(pips_shown("Grills"), 3);
    EXPECT_EQ(reports_of("BuyEquipment"), 2);

    // However fast the button was pressed, nothing is bought past the last level.
    give(100000, 100);
    // The balance is ample again, so only the level limit can refuse. The button is hidden by now,
    // hence the direct click on its component.
    find(shop("Panel/Details/BuyButton"))->get<Button>()->click();
    EXPECT_EQ(level_of("GrillsUpgrade"), 2);
    EXPECT_EQ(coins(), 100000);
}

TEST_F(Equipment, ACokeLevelCostsCoinsOnly) {
    // No gold at all, so the purchase can succeed only if this level asks for none.
    open_menu(250, 0);
    open_equipment_from_menu();
    tap(tile("USCoke"));
    EXPECT_EQ(label(shop("Panel/Details/Title")), "可乐");
    EXPECT_FALSE(gold_price_shown());
    EXPECT_EQ(coin_price(), "250");
    press(shop("Panel/Details/BuyButton"));
    EXPECT_EQ(level_of("USCokeUpgrade"), 1);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(gold(), 0);
}

TEST_F(Equipment, TheFridgeIsBoughtOnceAndStaysOwnedOnReopening) {
    open_menu(5000, 10);
    store().set_int("ItalyOpen", 1);
    open_equipment_from_menu();
    tap(tile("ItalyFridge"));
    EXPECT_EQ(shown_picture(), "shop/italy-fridge-1");
    EXPECT_TRUE(gold_price_shown());
    press(shop("Panel/Details/BuyButton"));
    // Ownership is read from a plain integer, not from a scrambled counter like the other levels.
    // The price shows in the balances: 5000 to 4000 coins and 10 to 7 gold bars.
    EXPECT_EQ(store().get_int("Fridge", 0), 1);
    EXPECT_EQ(coins(), 4000);
    EXPECT_EQ(gold(), 7);
    EXPECT_FALSE(buy_shown());
    EXPECT_TRUE(shown(tile("ItalyFridge") + "/Pip1"));

    // Closing the shop leads back to the upgrades hub, whose tab opens it again. The fridge must
    // be chosen anew before its details can be checked.
    press(shop("Panel/CloseButton"));
    press("Menu/UpgradePanel/Panel/EquipmentTab");
    tap(tile("ItalyFridge"));
    EXPECT_FALSE(buy_shown());
    find(shop("Panel/Details/BuyButton"))->get<Button>()->click();  // a press that sneaks through
    EXPECT_EQ(coins(), 4000);
}

TEST_F(Equipment, RunningShortSpendsNothingAndTheMenuRemembersTheShop) {
    struct Case {
        std::int32_t coins, gold;
        const char* popup;
    };
    // The plates' second level: 1200 coins and 4 gold bars.
    const Case cases[] = {{1199, 4, "InsufficinetCoin"}, {1200, 3, "InsufficinetGold"}, {0, 0, "InsufficinetCoin"}};
    // One coin short, one gold bar short, then both. With both short it is the coin popup that
    // appears, so coins take precedence.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        open_menu(c.coins, c.gold);
        // At level 1 the next purchase is the second level, the one that needs both currencies. It
        // is set before the shop opens.
        set_counter(store(), "PlateUpgrade", 1, engine->random());
        open_equipment_from_menu();
        tap(tile("Plate"));
        press(shop("Panel/Details/BuyButton"));
        EXPECT_EQ(level_of("PlateUpgrade"), 1);
        EXPECT_EQ(coins(), c.coins);
        EXPECT_EQ(gold(), c.gold);
        EXPECT_FALSE(EquipmentPanel::_instance->coinSound->is_playing());
        EXPECT_TRUE(shown(std::string("Menu/") + c.popup));
        MenuManager* menu = MenuManager::_instance.get();
        EXPECT_EQ(menu->lastPanelName, "EquipmentUpdrade");
        // The remembered object must be the shop open in this round, not one left from the menu of
        // an earlier case.
        EXPECT_EQ(menu->lastPanel.get(), find(shop_path()));
        // The report counts presses that buy nothing too. Clearing the host's calls afterwards
        // keeps the expected count at 1 in the next round.
        EXPECT_EQ(reports_of("BuyEquipment"), 1);
        host->clear_calls();
    }
}

TEST_F(Equipment, TheBalanceLabelsRunDownAFrameAtATimeAndRiseAtOnce) {
    open_menu(1000, 5);
    open_equipment_from_menu();
    EquipmentPanel* panel = EquipmentPanel::_instance.get();
    ASSERT_NE(panel, nullptr);
    // This sets the balance rather than adding to it, and the labels still show 1000 and 5 until
    // the panel is told.
    give(950, 3);
    panel->CallDecrementCoin();
    std::vector<std::string> coinLabels, goldLabels;
    // Labels are read before the frame advances, so the first sample shows the step made by the
    // call itself. Coins fall by 20: 980, 960, 940, and having passed 950 they are then set to
    // exactly 950. Gold falls by 1 and stops at 3.
    for (int i = 0; i < 4; ++i) {
        coinLabels.push_back(label(shop("Panel/Coins/Count")));
        goldLabels.push_back(label(shop("Panel/Golds/Count")));
        frames(1);
    }
    EXPECT_EQ(coinLabels, (std::vector<std::string>{"980", "960", "940", "950"}));
    EXPECT_EQ(goldLabels, (std::vector<std::string>{"4", "3", "3", "3"}));

    give(5000, 9);
    panel->CallDecrementCoin();
    // No frame runs between the call and this check, so a rising balance must be shown in full by
    // the call itself.
    EXPECT_EQ(label(shop("Panel/Coins/Count")), "5000");
    EXPECT_EQ(label(shop("Panel/Golds/Count")), "9");
}

// An item with nothing left to buy says so and shows no price, not even the one of the item looked
// at before it.
TEST_F(Equipment, AFinishedItemSaysSoAndShowsNoPrice) {
    struct Case {
        const char* item;
        const char* counter;
        const char* caption;
    };
    for (const Case& c : {Case{"Grills", "GrillsUpgrade", "已满级"}, Case{"ItalyFridge", "ItalyFridgeUpgrade", "已拥有"}}) {
        SCOPED_TRACE(c.item);
        open_menu(5000, 50);
        store().set_int("ItalyOpen", 1);
        // The last level differs by item: 2 for the grill, 1 for the fridge, which is bought only
        // once.
        set_counter(store(), c.counter, std::string_view(c.item) == "Grills" ? 2 : 1, engine->random());
        if (std::string_view(c.item) == "ItalyFridge") store().set_int("Fridge", 1);
        open_equipment_from_menu();
        // The coke is looked at first so that a price is on screen; otherwise its absence on the
        // finished item would prove little.
        tap(tile("USCoke"));
        ASSERT_TRUE(shown(shop("Panel/Details/Prices")));
        tap(tile(c.item));
        EXPECT_FALSE(shown(shop("Panel/Details/Prices"))) << "a price for something not for sale";
        EXPECT_FALSE(buy_shown());
        EXPECT_EQ(label(shop("Panel/Details/NextCaption")), c.caption);
        // Going back to an item still for sale must undo both changes, the hidden price and the
        // caption.
        tap(tile("USCoke"));
        EXPECT_TRUE(shown(shop("Panel/Details/Prices")));
        EXPECT_EQ(label(shop("Panel/Details/NextCaption")), "升级后");
        press(shop("Panel/CloseButton"));
        press("Menu/UpgradePanel/Panel/CloseButton");
    }
}

}  // namespace
}  // namespace sk::test
