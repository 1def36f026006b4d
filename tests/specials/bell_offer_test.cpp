// The bell offers of the fifth and seventh US days: when they come, what they hold, and what
// closing them leaves.
#include "specials_fixture.h"

namespace sk::test {

namespace {

class BellOfferTest : public SpecialsTest {
public:
    // Plays `level` until its bell offer is open; returns the seconds between the trigger (arrivals
    // held) and the offer, and keeps the customers brought at the trigger in `atTrigger`.
    double until_bell_offer(int level, const char* offer, double limit = 100) {
        play(level);
        until_day_runs();
        double held = -1;
        EXPECT_TRUE(run_until([&] { return handler().stop; }, limit)) << "no offer was triggered";
        atTrigger = handler().noOfCustomers;
        held = engine->time().time;
        EXPECT_TRUE(run_until([&] { return hud_shows(offer); }, 30)) << offer << " never opened";
        return engine->time().time - held;
    }
    std::int32_t atTrigger = 0;
};

}  // namespace

TEST_F(BellOfferTest, TheFifthDaysTrialShowsTheBellForThatDayOnly) {
    const double wait = until_bell_offer(5, "BellPopupPanel");
    EXPECT_NEAR(wait, 10.0, 0.05);
    EXPECT_EQ(store().get_int("belltrydone", 0), 2);
    EXPECT_EQ(handler().noOfCustomers, atTrigger) << "a customer arrived while the offer was pending";
    EXPECT_FALSE(stand().Bell->active_in_hierarchy());

    seconds(0.85);
    EXPECT_EQ(time_scale(), 1.0f);
    seconds(0.1);
    EXPECT_EQ(time_scale(), 0.0f) << "the open offer stops the day";

    press("BellPopupPanel/Panel/TryButton");
    EXPECT_FALSE(hud_shows("BellPopupPanel"));
    EXPECT_EQ(time_scale(), 1.0f);
    EXPECT_FALSE(handler().stop);
    EXPECT_TRUE(stand().Bell->active_in_hierarchy());
    EXPECT_EQ(store().get_int("try", 0), 2);
    EXPECT_FALSE(store().has_key("Bell"));
    EXPECT_TRUE(run_until([&] { return handler().noOfCustomers > atTrigger; }, 70)) << "arrivals never resumed";

    // The fifth day again: no bell, and no second offer.
    play(5);
    until_day_runs();
    EXPECT_FALSE(stand().Bell->active_in_hierarchy());
    EXPECT_FALSE(run_until([&] { return handler().stop || hud_shows("BellPopupPanel"); }, 60));
    EXPECT_LT(handler().gameTimer, 75.0f);
}

TEST_F(BellOfferTest, ClosingABellOfferLetsArrivalsGoOn) {
    // The seventh day's purchase, declined with the close button.
    const double wait = until_bell_offer(7, "BellPopupPanel2");
    EXPECT_NEAR(wait, 20.0, 0.05);
    seconds(1);
    ASSERT_EQ(time_scale(), 0.0f);
    press("BellPopupPanel2/Panel/Close");
    EXPECT_FALSE(hud_shows("BellPopupPanel2"));
    EXPECT_EQ(time_scale(), 1.0f);
    EXPECT_FALSE(handler().stop) << "a declined offer would hold arrivals for the rest of the day";
    EXPECT_FALSE(store().has_key("Bell"));
    EXPECT_TRUE(run_until([&] { return handler().noOfCustomers > atTrigger; }, 70)) << "arrivals never resumed";
}

TEST_F(BellOfferTest, BuyingTheBellTakesThirtyGoldBarsAndShowsItAtOnce) {
    set_golds(30);
    until_bell_offer(7, "BellPopupPanel2");
    seconds(1);
    press("BellPopupPanel2/Panel/BuyButton");
    EXPECT_EQ(golds(), 0);
    EXPECT_EQ(ui().goldText->text(), "0");
    EXPECT_EQ(store().get_int("Bell", 0), 1);
    EXPECT_TRUE(stand().Bell->active_in_hierarchy());
    EXPECT_TRUE(written_together({"Golds", "Bell"}));
    EXPECT_FALSE(handler().stop);
    EXPECT_FALSE(hud_shows("BellPopupPanel2"));
    EXPECT_FALSE(hud_shows("EarnGold"));
    EXPECT_EQ(time_scale(), 1.0f);
}

}  // namespace sk::test
