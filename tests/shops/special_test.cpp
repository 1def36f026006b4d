// The special-items shop: the one-time items bought with exactly their price and then owned, the
// used-up items, the tutorial keys, the help texts, and running short in the menu and in a day.
#include "core/TimeStop.h"
#include "kitchen/ObjectMotion.h"
#include "menu/MenuManager.h"
#include "menu/SpecialPanel.h"
#include "shops_fixture.h"
#include "specials/Belltry.h"
#include "specials/Handcuff.h"
#include "specials/RadioChech.h"

namespace sk::test {
namespace {

// Buys from the special-items shop in the menu and in a day, then checks currency, stored keys,
// reported clicks and the panels that follow. Tests set the wallet and the stock first, go through
// the hub to the shop with open_special, and press the buttons on the item cards. Card paths
// depend on whether UIManager exists, so they are valid once the scene is loaded. Stored purchases
// outlive a scene change within one test, which several tests use to look at the next day or case.
class Special : public ShopsTest {
public:
    std::string card(std::string_view name) const {
        return (UIManager::_instance ? "HUD" : "Menu") + std::string("/SpecialPanel/Panel/") + std::string(name) + "Card";
    }
    // Starts from the front page or a running day and ends with the shop open and settled. In a
    // day it goes in by the first grill lock, so that grill must still be locked.
    void open_special() {
        if (UIManager::_instance)
            tap("Stand/GrillLock1");
        else
            press("Menu/FrontPage/UpgradesButton");
        dismiss_introduction();
        press(hub_path() + "/Panel/SpecialTab");
        seconds(0.5);  // the panel has popped in
    }
    // press checks that the button is visible and uncovered, not that it is enabled, so this also
    // serves to touch a resting button and show that nothing happens.
    void buy(std::string_view name) { press(card(name) + "/BuyButton"); }
    // Reads the enabled flag itself. The shop must be open with that card built, as neither the
    // object nor its button is checked for null.
    bool buy_responds(std::string_view name) {
        return find(card(name) + "/BuyButton")->get<Button>()->interactable;
    }
};

TEST_F(Special, TheBellWhistleAndRadioAreBoughtOnceWithExactlyTheirPrice) {
    struct Case {
        const char* card;
        std::int32_t price;
        const char* key;
        const char* tutorial;
        const char* click;
        const char* owned;
        // Lets the test call the purchase method itself, past a button that no longer responds.
        void (SpecialPanel::*buy)();
    };
    // The prices the offers of a day ask.
    const Case cases[] = {{"Bell", 30, "Bell", "BellsTut", "BuyBell", "Alreadybell", &SpecialPanel::Bell},
                          {"Whistle", 20, "Whistle", "WhistlesTut", "BuyWhistle", "AlreadyWhistle", &SpecialPanel::Whistle},
                          {"Radio", 20, "Radio", "radioTut", "BuyRadio", "AlreadyRadiol", &SpecialPanel::Radio}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        // Gold matches the price exactly, so for the bell 30 - 30 leaves 0 and one gold too many
        // asked would fail. The 300 coins are there to show that the wrong currency is not
        // touched.
        open_menu(300, c.price);
        open_special();
        EXPECT_TRUE(buy_responds(c.card));
        buy(c.card);
        EXPECT_EQ(gold(), 0);
        EXPECT_EQ(coins(), 300);
        EXPECT_EQ(store().get_int(c.key, 0), 1);
        // Buying leaves the item's tutorial key at 1, which makes the next day explain it; the
        // later test sets these keys to 2 to skip that.
        EXPECT_EQ(store().get_int(c.tutorial, 0), 1);
        EXPECT_EQ(reports_of(c.click), 1);
        EXPECT_TRUE(shown(card(c.card) + "/Tick"));
        EXPECT_FALSE(shown(card(c.card) + "/Price"));
        EXPECT_FALSE(buy_responds(c.card));

        // A second try, however it comes, opens the already-owned notice and spends nothing.
        give(300, 60);
        SpecialPanel* shop = find("Menu/SpecialPanel")->get<SpecialPanel>();
        (shop->*c.buy)();
        frames(1);
        EXPECT_TRUE(shown(std::string("Menu/") + c.owned));
        EXPECT_EQ(gold(), 60);
        EXPECT_EQ(reports_of(c.click), 1);

        // Reopened, the shop shows it owned.
        press(std::string("Menu/") + c.owned + "/Panel/OK");
        press("Menu/SpecialPanel/Panel/CloseButton");
        // Closing the shop returned to the hub, so the tab is pressed directly instead of going
        // through open_special again.
        press("Menu/UpgradePanel/Panel/SpecialTab");
        EXPECT_TRUE(shown(card(c.card) + "/Tick"));
        EXPECT_FALSE(buy_responds(c.card));
        host->clear_calls();
    }
    // The next day's stand has all three (and its guide explains them first).
    open_day(5, 0, 0, false);
    const US_Manager& stand = *US_Manager::_instance;
    for (const Ref<GameObject>* item : {&stand.Bell, &stand.whistle, &stand.Radio})
        EXPECT_TRUE((*item)->active_in_hierarchy()) << (*item)->name;
}

TEST_F(Special, CupcakesRefillToThreeAndHandcuffsAddOneEach) {
    // The coins cover one cupcake purchase at 250 and three handcuffs at 1000 each: 3250 falls to
    // 3000 after the cupcake and to 0 after the third pair.
    open_menu(250 + 3 * 1000, 0);
    // The stock lives both in the store and in a static of MenuManager. Both are set to the same
    // number here, and both are checked after the purchase.
    set_counter(store(), "Cupcake", 2, engine->random());
    MenuManager::cupcakeNo = 2;
    set_counter(store(), "Handcuff", 1, engine->random());
    MenuManager::handcuffNo = 1;
    store().set_int("HandCuffTut", 2);  // explained in an earlier day
    open_special();
    buy("Cupcake");
    // From 2 the refill reaches 3 and still costs the full 250; handcuffs have no such ceiling
    // here and go from 1 to 4.
    EXPECT_EQ(level_of("Cupcake"), 3);
    EXPECT_EQ(MenuManager::cupcakeNo, 3);
    // An unset key becomes 1 on purchase, while the handcuffs key, already at 2, must not be
    // lowered, or the guide would explain them again.
    EXPECT_EQ(store().get_int("cupcakeTut", 0), 1);
    EXPECT_EQ(label(card("Cupcake") + "/Owned"), "拥有 3");
    EXPECT_EQ(coins(), 3000);
    for (int i = 0; i < 3; ++i) buy("Handcuffs");
    EXPECT_EQ(level_of("Handcuff"), 4);
    EXPECT_EQ(MenuManager::handcuffNo, 4);
    EXPECT_EQ(store().get_int("HandCuffTut", 0), 2) << "a key the tutorial raised stays raised";
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(reports_of("BuyHandCuffs"), 3);
    EXPECT_EQ(reports_of("BuyCupcake"), 1);
    // Short by one purchase: nothing is spent.
    buy("Handcuffs");
    // The wallet is at 0, so the press reaches the purchase, leaves the count at 4 and opens the
    // notice for coins.
    EXPECT_EQ(level_of("Handcuff"), 4);
    EXPECT_EQ(coins(), 0);
    EXPECT_TRUE(shown("Menu/InsufficinetCoin"));
}

TEST_F(Special, TheCupcakeButtonRestsWhileThreeAreHeld) {
    // 1000 coins would pay for a refill, so the resting button can be put down to the full stock
    // alone.
    open_menu(1000, 0);
    set_counter(store(), "Cupcake", 3, engine->random());
    MenuManager::cupcakeNo = 3;
    open_special();
    EXPECT_FALSE(buy_responds("Cupcake"));
    EXPECT_TRUE(buy_responds("Handcuffs"));
    buy("Cupcake");
    // The disabled button already swallowed the press above; calling the method directly shows
    // that the purchase itself also refuses at three.
    find("Menu/SpecialPanel")->get<SpecialPanel>()->Cupcake();  // a press that sneaks through
    EXPECT_EQ(coins(), 1000);
    EXPECT_EQ(level_of("Cupcake"), 3);
    EXPECT_EQ(reports_of("BuyCupcake"), 0);

    // One used in a day: the shop sells the stock full again.
    press("Menu/SpecialPanel/Panel/CloseButton");
    MenuManager::cupcakeNo = 2;
    set_counter(store(), "Cupcake", 2, engine->random());
    press("Menu/UpgradePanel/Panel/SpecialTab");
    // The tab was pressed without open_special, so its wait for the panel to settle is repeated
    // here.
    seconds(0.5);
    EXPECT_TRUE(buy_responds("Cupcake"));
    buy("Cupcake");
    EXPECT_EQ(level_of("Cupcake"), 3);
    // One refill is paid for, 1000 - 250 = 750, whichever way the earlier attempts came.
    EXPECT_EQ(coins(), 750);
    EXPECT_FALSE(buy_responds("Cupcake")) << "three again";
}

TEST_F(Special, TheShopAsksWhatTheOffersOfADayAsk) {
    // The price on each card is the one its offer asks during a day.
    open_menu();
    // The offers are built on their own, attached to no object, just to read their default prices.
    // A price changed in an offer but not on its card fails here.
    const Belltry offer_bell;
    const Handcuff offer_handcuff;
    const RadioChech offer_radio;
    open_special();
    const std::pair<const char*, std::int32_t> cards[] = {{"Bell", offer_bell.bellPrice},
                                                         {"Whistle", offer_bell.whistlePrice},
                                                         {"Radio", offer_radio.radioPrice},
                                                         {"Handcuffs", offer_handcuff.handcuffPrice},
                                                         {"Cupcake", offer_radio.cupcakePrice}};
    for (const auto& [name, price] : cards)
        EXPECT_EQ(label(card(name) + "/Price/Text"), std::to_string(price)) << name;
}

TEST_F(Special, TheHelpOfEachItemShowsInTheScenesOneMessagePopup) {
    open_menu();
    open_special();
    press(card("Radio") + "/HelpButton");
    EXPECT_EQ(label("Menu/PopupPanel/Panel/Text"), "收音机：音乐响起时，顾客愿意等更久。");
    // The popup has to go before the next help button is pressed, since press fails on a button
    // that is covered.
    press("Menu/PopupPanel/Panel/Cross/OK");
    press(card("Bell") + "/HelpButton");
    EXPECT_EQ(label("Menu/PopupPanel/Panel/Text"), "铃铛：摇一摇，马上来一位新顾客。");

    open_day(4);
    open_special();
    press(card("Cupcake") + "/HelpButton");
    // With no menu manager alive, the popup has to come from the HUD, and its path is read from
    // the object because it is not fixed here.
    ASSERT_EQ(MenuManager::_instance.get(), nullptr);
    GameObject* popup = UIManager::_instance->popupPanel.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->active_in_hierarchy());
    press(popup->path() + "/Panel/Cross/OK");
    press(card("Whistle") + "/HelpButton");
    // The same pointer after a second help press means the text was replaced in place and no
    // second popup was built.
    EXPECT_EQ(UIManager::_instance->popupPanel.get(), popup) << "one popup, reused";
    EXPECT_EQ(label(popup->path() + "/Panel/Text"), "哨子：有人不付钱就走时，它会提醒你。");
}

TEST_F(Special, InTheMenuTheGoldPanelLeadsBackToTheShopThatRanShortUntilThePopupIsClosed) {
    open_menu(0, 0);
    open_special();
    // Handcuffs cost coins and the bell costs gold, so the two halves of this test go through the
    // two different notices.
    buy("Handcuffs");
    ASSERT_TRUE(shown("Menu/InsufficinetCoin"));
    press("Menu/InsufficinetCoin/Panel/Yes");
    frames(1);
    EXPECT_TRUE(shown("Menu/GoldPanel"));
    // The shop is gone from the scene, not merely hidden, so closing the gold panel has to build
    // it again from the remembered name.
    EXPECT_EQ(find("Menu/SpecialPanel"), nullptr);
    EXPECT_EQ(reports_of("GoldPanel"), 1);
    press("Menu/GoldPanel/Panel/CloseButton");
    frames(1);
    EXPECT_TRUE(shown("Menu/SpecialPanel"));
    EXPECT_EQ(find("Menu/GoldPanel"), nullptr);

    // The popup closed: the shop stays and is forgotten; the gold panel then returns to the hub.
    buy("Bell");
    ASSERT_TRUE(shown("Menu/InsufficinetGold"));
    press("Menu/InsufficinetGold/Panel/No");
    frames(1);
    EXPECT_EQ(reports_of("CloseSuffcint"), 1);
    EXPECT_TRUE(shown("Menu/SpecialPanel"));
    // An empty name means no shop is waiting, which is why the gold panel opened from the hub
    // later closes to the hub.
    EXPECT_EQ(MenuManager::_instance->lastPanelName, "");
    press("Menu/SpecialPanel/Panel/CloseButton");
    press("Menu/UpgradePanel/Panel/GoldTab");
    press("Menu/GoldPanel/Panel/CloseButton");
    frames(1);
    EXPECT_TRUE(shown("Menu/UpgradePanel"));
}

TEST_F(Special, InADayTheShopStaysUnderTheGoldPanelAndTheDayStaysStopped) {
    open_day(4, 0, 0);
    seconds(6);
    open_special();
    buy("Radio");
    ASSERT_TRUE(shown("HUD/InsufficinetGold"));
    press("HUD/InsufficinetGold/Panel/Yes");
    frames(1);
    EXPECT_TRUE(shown("HUD/GoldPanel"));
    EXPECT_TRUE(shown("HUD/SpecialPanel")) << "inside a day the shop stays under the gold panel";
    EXPECT_EQ(time_scale(), 0);
    // Closing the gold panel comes back to that shop, with no hub stacked over it.
    press("HUD/GoldPanel/Panel/CloseButton");
    frames(1);
    // The hub is absent while the shop is open on its own; closing the shop brings it back, as the
    // presses below rely on.
    EXPECT_EQ(find("HUD/UpgradePanel"), nullptr);
    EXPECT_TRUE(shown("HUD/SpecialPanel"));
    EXPECT_EQ(time_scale(), 0) << "the shop still stops the day";
    press("HUD/SpecialPanel/Panel/CloseButton");
    press("HUD/UpgradePanel/Panel/CloseButton");
    frames(1);
    EXPECT_EQ(time_scale(), 1);
    // Shop, notice, gold panel and hub have all been open in turn, and none may leave a hold on
    // time behind.
    EXPECT_EQ(TimeStop::holders(), 0);
}

// What the shop sells inside a day is on the stand the moment the hub closes over the running day.
TEST_F(Special, ItemsBoughtInsideADayShowOnTheStandWhenTheHubCloses) {
    struct Case {
        const char* card;
        // The cupcake is held as a component and the rest as objects, so a small function per case
        // gives them one type.
        Ref<GameObject> (*item)(const US_Manager&);
    };
    const Case cases[] = {
        {"Cupcake", [](const US_Manager& s) { return Ref<GameObject>(&s.cupCake->game_object()); }},
        {"Handcuffs", [](const US_Manager& s) { return s.handcuff; }},
        {"Bell", [](const US_Manager& s) { return s.Bell; }},
        {"Radio", [](const US_Manager& s) { return s.Radio; }},
        {"Whistle", [](const US_Manager& s) { return s.whistle; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        // The items bought in the earlier cases were explained already: the day starts at once.
        for (const char* key : {"BellsTut", "WhistlesTut", "radioTut", "HandCuffTut", "cupcakeTut"})
            store().set_int(key, 2);
        // 5000 coins and 500 gold cover any one item, and open_day sets them afresh for each case.
        open_day(4, 5000, 500);
        // Taken anew in each case, because loading the day builds a new stand.
        const Ref<GameObject> item = c.item(*US_Manager::_instance);
        ASSERT_TRUE(item);
        ASSERT_FALSE(item->active_in_hierarchy()) << "owned before it was bought";
        open_special();
        buy(c.card);
        press("HUD/SpecialPanel/Panel/CloseButton");
        // The item is paid for and the shop is closed, but the hub is still open, and its closing
        // is what updates the stand.
        EXPECT_FALSE(item->active_in_hierarchy()) << "the stand changes when the hub closes";
        press("HUD/UpgradePanel/Panel/CloseButton");
        frames(1);
        EXPECT_TRUE(item->active_in_hierarchy()) << "bought, but not on the stand";
    }
}

}  // namespace
}  // namespace sk::test
