// The gold panel: coins and gold bars for watched videos, granted once, and only while the panel
// that asked is still open.
#include "menu/GoldPanel.h"
#include "menu/InAppManager.h"
#include "platform/audio_source.h"
#include "menu/MenuManager.h"
#include "shops_fixture.h"

namespace sk::test {
namespace {

class Gold : public ShopsTest {
public:
    void open_gold() {
        press("Menu/FrontPage/UpgradesButton");
        dismiss_introduction();
        press("Menu/UpgradePanel/Panel/GoldTab");
        seconds(0.5);
    }
    // The last video the game asked for, as the host's callback names it.
    std::string last_request() {
        const auto asked = host->calls_of("ShowReward");
        return asked.empty() ? std::string() : asked.back().args.front();
    }
    void watched(const std::string& request) {
        host->deliver("RewardCallBack", request);
        frames(1);
    }
};

TEST_F(Gold, AWatchedVideoGivesCoinsOrGoldOnceWhileThePanelIsOpen) {
    struct Case {
        const char* offer;
        std::int32_t coins, gold;  // after one video, from 100 coins and 2 gold bars
    };
    const Case cases[] = {{"CoinsOffer", 600, 2}, {"GoldOffer", 100, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        open_menu(100, 2);
        open_gold();
        press(std::string("Menu/GoldPanel/Panel/") + c.offer + "/WatchButton");
        const std::string request = last_request();
        ASSERT_FALSE(request.empty());
        EXPECT_EQ(coins(), 100);  // nothing before the video has been watched
        watched(request);
        EXPECT_EQ(coins(), c.coins);
        EXPECT_EQ(gold(), c.gold);
        EXPECT_TRUE(GoldPanel::_instance->coinSound->is_playing());
        EXPECT_EQ(label("Menu/GoldPanel/Panel/Coins/Count"), std::to_string(c.coins));
        EXPECT_EQ(label("Menu/GoldPanel/Panel/Golds/Count"), std::to_string(c.gold));
        watched(request);  // the same callback again
        EXPECT_EQ(coins(), c.coins);
        EXPECT_EQ(gold(), c.gold);

        // Asked, then the panel closed before the video ended: nothing.
        press(std::string("Menu/GoldPanel/Panel/") + c.offer + "/WatchButton");
        const std::string late = last_request();
        press("Menu/GoldPanel/Panel/CloseButton");
        frames(1);
        watched(late);
        EXPECT_EQ(coins(), c.coins);
        EXPECT_EQ(gold(), c.gold);
        host->clear_calls();
    }
}

TEST_F(Gold, TheFrontPagesFreeGoldButtonOpensTheGoldPanel) {
    open_menu();
    press("FreeGold");
    frames(1);
    EXPECT_TRUE(shown("Menu/GoldPanel"));
    EXPECT_EQ(InAppManager::Instance.get() != nullptr, true);
    // One offer for the whole run, whatever the number of gold panels.
    press("Menu/GoldPanel/Panel/CloseButton");
    press("Menu/FrontPage/UpgradesButton");
    dismiss_introduction();
    press("Menu/UpgradePanel/Panel/GoldTab");
    int offers = 0;
    for (GameObject* r : engine->roots()) offers += r->get<InAppManager>() ? 1 : 0;
    EXPECT_EQ(offers, 1);
}

// The front page's free-gold button opens the gold panel over the front page, and closing it
// returns there: not into the hub (and its introduction), nor into a shop that ran short earlier.
TEST_F(Gold, TheFrontPagesFreeGoldPanelClosesBackToTheFrontPage) {
    for (const bool earlierShortfall : {false, true}) {
        SCOPED_TRACE(earlierShortfall ? "after an earlier shortfall" : "first time");
        open_menu();
        if (earlierShortfall) MenuManager::_instance->lastPanelName = "SpecialPanel";
        press("FreeGold");
        frames(1);
        ASSERT_TRUE(shown("Menu/GoldPanel"));
        press("Menu/GoldPanel/Panel/CloseButton");
        frames(1);
        EXPECT_FALSE(shown("Menu/GoldPanel"));
        EXPECT_FALSE(shown("Menu/UpgradePanel")) << "closed into the upgrades hub";
        EXPECT_FALSE(shown("Menu/SpecialPanel")) << "closed into the shop of an earlier shortfall";
        EXPECT_TRUE(shown("Menu/FrontPage"));
        EXPECT_EQ(store().get_int("Active", 0), 0) << "the hub's introduction was used up";
    }
}

}  // namespace
}  // namespace sk::test

namespace sk::test {
namespace {

// Inside a day a shop runs short, the player watches videos on the gold panel and closes it: back
// on the one shop they came from, whose balances, like the top bar's, follow the store at once.
TEST_F(Gold, VideosInsideADayShowInTheShopAndTheTopBarAndCloseBackToTheShop) {
    open_day(4, 100, 2);
    press("HUD/UIPanel/UpgradesButton");
    dismiss_introduction();
    press(hub_path() + "/Panel/EquipmentTab");
    tap(tile("Plate"));
    press(shop("Panel/Details/BuyButton"));
    ASSERT_TRUE(shown("HUD/InsufficinetCoin"));
    press("HUD/InsufficinetCoin/Panel/Yes");
    frames(1);
    ASSERT_TRUE(shown("HUD/GoldPanel"));
    for (const char* offer : {"CoinsOffer", "GoldOffer"}) {
        press(std::string("HUD/GoldPanel/Panel/") + offer + "/WatchButton");
        watched(last_request());
    }
    ASSERT_EQ(coins(), 600);
    ASSERT_EQ(gold(), 12);
    frames(1);
    EXPECT_EQ(label("HUD/GoldPanel/Panel/Coins/Count"), "600");
    EXPECT_EQ(label("HUD/UIPanel/Gold/Value"), "12") << "the top bar follows the store";
    EXPECT_EQ(label(shop("Panel/Coins/Count")), "600") << "so does the shop under the gold panel";
    EXPECT_EQ(label(shop("Panel/Golds/Count")), "12");

    press("HUD/GoldPanel/Panel/CloseButton");
    frames(2);
    EXPECT_FALSE(shown("HUD/GoldPanel"));
    EXPECT_TRUE(shown(shop_path())) << "back on the shop that ran short";
    EXPECT_EQ(find(hub_path()), nullptr) << "and on that one panel only";
    EXPECT_EQ(label(shop("Panel/Coins/Count")), "600");
    EXPECT_EQ(time_scale(), 0) << "the shop still stops the day";
}

}  // namespace
}  // namespace sk::test
