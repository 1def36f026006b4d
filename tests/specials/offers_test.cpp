// The whistle, handcuff, radio and earn offers: prices, shortfalls, restarts, and the day's time
// under open offers.
#include <functional>
#include <string>

#include "core/Thief.h"
#include "core/TimeStop.h"
#include "specials/RadioChech.h"
#include "specials_fixture.h"

namespace sk::test {

namespace {

using Opener = void (UIManager::*)();

// Public inheritance matters here: the tables' lambdas reach the fixture through an OffersTest&,
// and C++ refuses protected members through a base reference inside a derived test class. The
// tests that loop over a table run each case on this one fixture, so gold, coins and stored keys
// carry over from case to case unless a case sets them again.
class OffersTest : public SpecialsTest {
public:
    // Level 6 lies between the two days that bring bell offers of their own (5 and 7), so no bell
    // offer cuts into a test. Balances and stored items are set before this call, so the day
    // starts with them in place.
    void day() {
        play(6);
        until_day_runs();
    }
    // Opens an offer the way the HUD does and lets it settle (its stop has fired).
    void open(Opener opener, const char* name) {
        (ui().*opener)();
        frames(1);
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // next checks still run and may fail as well.
        ASSERT_TRUE(hud_shows(name)) << name;
        // One second outlasts the delay before the stop: the bell tests find the day still running
        // 0.85 s after an offer opens and stopped by 0.95 s.
        seconds(1);
    }
    // Looks for the key and not its value, so even a stored 0 counts as owned.
    bool owns(const char* key) { return store().has_key(key); }
};

}  // namespace

// Each balance is one short of the price (29 of 30, 19 of 20, 999 of 1000, 249 of 250) while the
// other currency is plentiful. The earn offer that opens must therefore match the currency that is
// missing.
TEST_F(OffersTest, TooLittleGoldOrCoinsOpensTheEarnOfferAndBuysNothing) {
    struct Case {
        Opener opener;
        const char* offer;
        const char* button;
        std::int32_t gold, coins;
        const char* earn;
        // True when the earn offer opens over the first offer instead of replacing it. In this
        // table that is the whistle's gold button alone; the handcuff button of the same offer
        // closes it.
        bool offerStaysOpen;
    };
    const Case cases[] = {
        {&UIManager::BellPanelBuy, "BellPopupPanel2", "BuyButton", 29, 5000, "EarnGold", false},
        {&UIManager::BellPanelTry, "BellPopupPanel", "BuyButton", 29, 5000, "EarnGold", false},
        {&UIManager::Whistle, "Whistle", "WhistleButton", 19, 5000, "EarnGold", true},
        {&UIManager::Whistle, "Whistle", "HandcuffButton", 500, 999, "EarnCoin", false},
        {&UIManager::Handcuff, "Handcuff", "BuyButton", 500, 999, "EarnCoin", false},
        {&UIManager::Radio, "Radio", "radio_bttn", 19, 5000, "EarnGold", false},
        {&UIManager::Radio, "Radio", "cup_bttn", 500, 249, "EarnCoin", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.offer) + "/" + c.button);
        set_golds(c.gold);
        set_coins(c.coins);
        day();
        open(c.opener, c.offer);
        press(std::string(c.offer) + "/Panel/" + c.button);
        frames(1);
        EXPECT_TRUE(hud_shows(c.earn));
        EXPECT_EQ(hud_shows(c.offer), c.offerStaysOpen);
        EXPECT_EQ(golds(), c.gold);
        EXPECT_EQ(coins(), c.coins);
        // No case may buy anything, so these hold for the store as a whole, and a purchase that
        // slipped through in one case would fail the later ones too.
        EXPECT_FALSE(owns("Bell") || owns("Whistle") || owns("Radio"));
        EXPECT_EQ(counter("Handcuff"), 0);
        EXPECT_EQ(counter("Cupcake"), 0);
        // A purchase from the whistle offer starts the level again, so a pending load would give
        // away a purchase that the balances did not show.
        EXPECT_FALSE(engine->scene_load_pending());
    }
}

// The price is the whole balance, so a balance equal to the price has to be enough, and a charge
// even one too high would show as a value other than 0.
TEST_F(OffersTest, PurchasesTakeThePriceAndLeaveNothingBelowZero) {
    struct Case {
        Opener opener;
        const char* offer;
        const char* button;
        std::int32_t gold, coins;
        std::function<void(OffersTest&)> check;
    };
    // Order counts, since purchases stay in the store: the radio is owned by the time the second
    // case opens the same offer, and an owned radio's button is hidden. The cupcake button depends
    // on the cupcakes alone.
    const Case cases[] = {
        {&UIManager::Radio, "Radio", "radio_bttn", 20, 0,
         [](OffersTest& t) {
             EXPECT_EQ(t.store().get_int("Radio", 0), 1);
             EXPECT_EQ(t.ui().goldText->text(), "0");
             EXPECT_TRUE(t.written_together({"Golds", "Radio"}));
         }},
        {&UIManager::Radio, "Radio", "cup_bttn", 0, 250,
         [](OffersTest& t) {
             EXPECT_EQ(t.counter("Cupcake"), 3);
             // The count lives both in the store and in this static; a purchase has to move the
             // two together.
             EXPECT_EQ(MenuManager::cupcakeNo, 3);
             EXPECT_TRUE(t.written_together({"TotalScore", "Cupcake"}));
         }},
        {&UIManager::Handcuff, "Handcuff", "BuyButton", 0, 1000,
         [](OffersTest& t) {
             EXPECT_EQ(t.counter("Handcuff"), 1);
             EXPECT_EQ(MenuManager::handcuffNo, 1);
             EXPECT_TRUE(t.stand().handcuff->active_in_hierarchy());
             // Unlike the same purchase from the whistle offer, this one does not start the level
             // again: the running day shows the handcuffs and goes on.
             EXPECT_EQ(t.time_scale(), 1.0f);
             EXPECT_TRUE(t.written_together({"TotalScore", "Handcuff"}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.offer) + "/" + c.button);
        set_golds(c.gold);
        set_coins(c.coins);
        day();
        open(c.opener, c.offer);
        press(std::string(c.offer) + "/Panel/" + c.button);
        EXPECT_EQ(golds(), 0);
        EXPECT_EQ(coins(), 0);
        EXPECT_FALSE(hud_shows(c.offer));
        EXPECT_FALSE(hud_shows("EarnGold") || hud_shows("EarnCoin"));
        c.check(*this);
    }
}

TEST_F(OffersTest, TheHandcuffOfferShowsWhatTheThiefTookAndAddsToThePairsStored) {
    set_coins(1500);
    // Only the stored count is set, so the purchase must add to that: 2 + 1 gives the 3 expected
    // below, for 1000 of the 1500 coins.
    set_counter(store(), "Handcuff", 2, engine->random());  // owned, though not read into the day
    day();
    ASSERT_TRUE(Thief::_instance);
    Thief::_instance->coinsStolen = 37;
    open(&UIManager::Handcuff, "Handcuff");
    EXPECT_EQ(ui().game_object().find("Handcuff/Panel/StolenText")->get<Label>()->text(), "37");
    press("Handcuff/Panel/BuyButton");
    EXPECT_EQ(counter("Handcuff"), 3);
    EXPECT_EQ(coins(), 500);
}

TEST_F(OffersTest, BuyingTheWhistleOrHandcuffsFromTheWhistleOfferRestartsTheLevel) {
    struct Case {
        const char* button;
        std::int32_t gold, coins;
        std::function<void(OffersTest&)> check;
    };
    const Case cases[] = {
        {"WhistleButton", 20, 0,
         [](OffersTest& t) {
             EXPECT_EQ(t.store().get_int("Whistle", 0), 1);
             EXPECT_TRUE(t.stand().whistle->active_in_hierarchy());
             EXPECT_TRUE(t.written_together({"Golds", "Whistle"}));
         }},
        {"HandcuffButton", 0, 1000,
         [](OffersTest& t) {
             EXPECT_EQ(t.counter("Handcuff"), 1);
             EXPECT_TRUE(t.stand().handcuff->active_in_hierarchy());
             EXPECT_TRUE(t.written_together({"TotalScore", "Handcuff"}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        set_golds(c.gold);
        set_coins(c.coins);
        day();
        // Marks the running day: the 0 expected after "yes" can then only come from a fresh start.
        ui().totalCoins = 40;  // the day's earnings so far
        // The Ref turns false once its UIManager is destroyed with the scene, which is how the
        // test tells a restarted level from one still running. A plain pointer would dangle.
        const Ref<UIManager> before = &ui();
        open(&UIManager::Whistle, "Whistle");
        // The offer asks first: "no" buys nothing and leaves the offer open.
        press(std::string("Whistle/Panel/") + c.button);
        ASSERT_TRUE(hud_shows("Whistle/Confirm"));
        seconds(0.4);
        press("Whistle/Confirm/Card/No");
        frames(2);
        EXPECT_TRUE(before) << "the level started again without a yes";
        EXPECT_FALSE(hud_shows("Whistle/Confirm"));
        EXPECT_TRUE(hud_shows("Whistle"));
        EXPECT_EQ(golds(), c.gold);
        EXPECT_EQ(coins(), c.coins);
        press(std::string("Whistle/Panel/") + c.button);
        seconds(0.4);
        press("Whistle/Confirm/Card/Yes");
        frames(2);
        ASSERT_FALSE(before) << "the level did not start again";
        // The old manager is gone by now, so the new day's must exist before its fields are read.
        ASSERT_TRUE(UIManager::_instance);
        EXPECT_EQ(ui().totalCoins, 0);
        EXPECT_EQ(time_scale(), 1.0f);
        EXPECT_EQ(golds(), 0);
        EXPECT_EQ(coins(), 0);
        c.check(*this);
    }
}

TEST_F(OffersTest, CupcakesAreRefilledToThreeAndOfferedOnlyWhenNoneAreLeft) {
    set_coins(600);
    // The store and the static start out agreeing on one cupcake. The refill sets the count to
    // three instead of adding three, which would give 4.
    set_counter(store(), "Cupcake", 1, engine->random());
    MenuManager::cupcakeNo = 1;
    store().set_int("Radio", 1);
    day();
    open(&UIManager::Radio, "Radio");
    GameObject& panel = *ui().game_object().find("Radio");
    EXPECT_FALSE(panel.find("Panel/cup_bttn")->active_self());
    EXPECT_TRUE(panel.find("Panel/cupcake_text")->active_self());
    EXPECT_FALSE(panel.find("Panel/radio_bttn")->active_self());
    EXPECT_TRUE(panel.find("Panel/radio_text")->active_self());
    panel.get<RadioChech>()->BuyCupcake();  // its button is hidden: the handler alone
    EXPECT_EQ(counter("Cupcake"), 3);
    EXPECT_EQ(MenuManager::cupcakeNo, 3);
    // The full 250 is charged even though only two cupcakes were added: 600 - 250 = 350.
    EXPECT_EQ(coins(), 350);
}

TEST_F(OffersTest, AnOfferClosedBeforeItsStopNeverStopsTheDay) {
    const std::pair<Opener, const char*> offers[] = {
        {&UIManager::BellPanelTry, "BellPopupPanel"},
        {&UIManager::BellPanelBuy, "BellPopupPanel2"},
        {&UIManager::Whistle, "Whistle"},
        {&UIManager::Handcuff, "Handcuff"},
        {&UIManager::EarnGold, "EarnGold"},
        {&UIManager::EarnCoin, "EarnCoin"},
    };
    day();
    for (const auto& [opener, name] : offers) {
        SCOPED_TRACE(name);
        (ui().*opener)();
        // The offer is opened directly because open() would wait past the stop. At 0.3 s the stop
        // is still to come when the offer closes.
        seconds(0.3);
        press(std::string(name) + "/Panel/Close");
        ASSERT_FALSE(hud_shows(name));
        // Long enough for a stop left behind by the closed offer to fire. All six offers share one
        // day, so a leaked stop would also show in the offers after it.
        seconds(2);
        EXPECT_EQ(time_scale(), 1.0f);
    }
}

TEST_F(OffersTest, TheDayRunsAgainOnlyWhenTheLastOpenOfferCloses) {
    set_golds(0);
    day();
    open(&UIManager::Whistle, "Whistle");
    ASSERT_EQ(time_scale(), 0.0f);
    press("Whistle/Panel/WhistleButton");  // too few gold bars: the earn offer comes over it
    ASSERT_TRUE(hud_shows("EarnGold"));
    // Gives the earn offer time to make its own stop, so that closing it releases one hold while
    // the whistle offer keeps another.
    seconds(1);
    press("EarnGold/Panel/Close");
    EXPECT_TRUE(hud_shows("Whistle"));
    EXPECT_EQ(time_scale(), 0.0f) << "the day ran under the whistle offer";
    press("Whistle/Panel/Close");
    EXPECT_EQ(time_scale(), 1.0f);
    EXPECT_EQ(TimeStop::holders(), 0);
}

TEST_F(OffersTest, TheEarnOffersGrantTheirRewardForAWatchedVideo) {
    struct Case {
        Opener opener;
        const char* offer;
        std::function<std::int32_t(OffersTest&)> balance;
        std::int32_t gain;
    };
    const Case cases[] = {
        {&UIManager::EarnGold, "EarnGold", [](OffersTest& t) { return t.golds(); }, 10},
        {&UIManager::EarnCoin, "EarnCoin", [](OffersTest& t) { return t.coins(); }, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        // Starting from 5 and 100, not zero, tells a reward that is added (15 gold, 600 coins)
        // from one that overwrites the balance.
        set_golds(5);
        set_coins(100);
        day();
        const std::int32_t before = c.balance(*this);

        // A video for an offer closed meanwhile grants nothing.
        open(c.opener, c.offer);
        host->clear_calls();
        press(std::string(c.offer) + "/Panel/VideoButton");
        ASSERT_EQ(host->count("ShowReward"), 1u);
        // The request is copied before the offer closes, because the late answer must carry the
        // same one to count as the reply to that video.
        const std::string request = host->calls_of("ShowReward")[0].args.at(0);
        press(std::string(c.offer) + "/Panel/Close");
        host->deliver("RewardCallBack", request);
        frames(2);
        EXPECT_EQ(c.balance(*this), before);

        // Reopening makes a new request. The calls were cleared, so index 0 is this press's and
        // not the abandoned one.
        open(c.opener, c.offer);
        host->clear_calls();
        press(std::string(c.offer) + "/Panel/VideoButton");
        ASSERT_EQ(host->count("ShowReward"), 1u);
        host->deliver("RewardCallBack", host->calls_of("ShowReward")[0].args.at(0));
        frames(2);
        EXPECT_EQ(c.balance(*this), before + c.gain);
        EXPECT_EQ(ui().goldText->text(), std::to_string(golds()));
        EXPECT_FALSE(hud_shows(c.offer));
        EXPECT_EQ(time_scale(), 1.0f);
    }
}

TEST_F(OffersTest, TheWhistleIsOfferedAfterADayWithAWalkOffWhileNotOwned) {
    struct Case {
        const char* name;
        std::int32_t walkOffs, caught, escaped;
        bool owned;
        bool offered;
    };
    // The offer needs an escaped customer and no whistle owned. Walk-offs alone are not enough:
    // with one walk-off neither caught nor escaped, nothing is offered.
    const Case cases[] = {
        {"a customer got away", 1, 0, 1, false, true},
        {"everybody paid", 0, 0, 0, false, false},
        {"every non-payer was caught", 2, 2, 0, false, false},
        {"a non-payer is still walking off", 1, 0, 0, false, false},
        {"the whistle is owned", 2, 0, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        returning_player();
        if (c.owned) store().set_int("Whistle", 1);
        day();
        handler().noOfUnpayingCustomers = c.walkOffs;
        handler().noOfCaughtCustomers = c.caught;
        handler().noOfEscapedCustomers = c.escaped;
        // Half a second left on the clock ends the day almost at once, with the counters above
        // already in place.
        handler().gameTimer = 0.5f;
        ASSERT_TRUE(run_until([&] { return ui().ending; }, 3));
        // Together with the 0.4 s below, this brackets the offer's arrival: not yet 1.8 s after
        // the ending begins, but there by 2.2 s.
        seconds(1.8);
        EXPECT_FALSE(hud_shows("Whistle")) << "before the earnings were shown";
        seconds(0.4);
        EXPECT_EQ(hud_shows("Whistle"), c.offered);
        // Keeps a whistle stored by one case from suppressing the offer in a later one.
        store().delete_key("Whistle");
    }
}

// After a day with a customer who got away, the whistle offer comes over the end of the day. A
// tap the player meant for "下一关" buys nothing: the offer takes the panel's place, ignores its
// first moment's touches, and asks before a purchase that starts the day again.
TEST_F(OffersTest, ATapMeantForTheNextDayNeverBuysFromTheWhistleOffer) {
    // Enough for handcuffs at 1000, so a stray tap that got through would really buy them.
    set_coins(1514);
    day();
    ui().totalCoins = ui().target() + 5;  // a won day: "下一关" is pressable
    handler().noOfUnpayingCustomers = handler().noOfEscapedCustomers = 1;
    handler().gameTimer = 0.5f;
    ASSERT_TRUE(run_until([&] { return ui().ending; }, 3));
    GameObject& endPanel = *ui().gameOverPanel;
    // Kept as a screen point, so the taps land on the same spot after the panel holding the button
    // is hidden.
    const Vec2 next = Camera::canvas_to_screen(ui().nextButton->game_object().position());
    const std::int32_t banked = coins();
    const Ref<UIManager> sameDay = &ui();
    ASSERT_TRUE(run_until([&] { return hud_shows("Whistle"); }, 3));

    // The tap lands as the offer comes, then again a moment later, then once more.
    for (const double pause : {0.0, 0.4, 0.4}) {
        // The pauses add up: the taps land 0, 0.4 and 0.8 s after the offer appears. A later one
        // may bring up the question, which is why it is answered "no" afterwards if it shows.
        seconds(pause);
        press_at(next);
        EXPECT_EQ(coins(), banked);
        EXPECT_EQ(counter("Handcuff"), 0);
        EXPECT_FALSE(store().has_key("Whistle"));
        // Has to stop the test before the next line: endPanel is a plain reference into this day's
        // scene and would dangle after a restart.
        ASSERT_TRUE(sameDay) << "a tap on the offer started the day again";
        EXPECT_FALSE(endPanel.active_self()) << "the end of day's buttons lie under the offer";
    }

    // Closing the offer gives the end of the day back, buttons and all.
    if (hud_shows("Whistle/Confirm")) press("Whistle/Confirm/Card/No");
    press("Whistle/Panel/Close");
    ASSERT_TRUE(sameDay);
    ASSERT_FALSE(hud_shows("Whistle"));
    EXPECT_TRUE(endPanel.active_self());
    engine->push_event({PlatformEvent::Kind::PointerDown, next.x, next.y});
    frames(1);
    engine->push_event({PlatformEvent::Kind::PointerUp, next.x, next.y});
    engine->step(kFrame);
    EXPECT_FALSE(sameDay) << "the next day does not start";
    // The day played was 6, so the button leads to 7.
    EXPECT_EQ(LevelManager::levelNo, 7);
    EXPECT_EQ(coins(), banked);
}

}  // namespace sk::test
