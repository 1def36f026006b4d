// The day's clock and the rhythm of arrivals.
#include "tests/customers/day_fixture.h"

namespace sk::test {
namespace {

int seated(const StandCustomers& people) {
    int n = 0;
    for (const Customer* c : people.customers) n += c->orderPlaced ? 1 : 0;
    return n;
}

TEST_F(Day, TheClockLabelShowsMinutesAndSecondsLeft) {
    struct Case {
        float left;
        const char* shown;
    };
    for (const Case& c : {Case{119.5f, "01:59"}, Case{60.2f, "01:00"}, Case{59.9f, "00:59"}, Case{9.9f, "00:09"},
                          Case{0.5f, "00:00"}}) {
        build(3, 7, true);
        seconds(5.5f);
        handler->gameTimer = c.left;
        frames(1);
        EXPECT_EQ(timer->text(), c.shown) << c.left;
        // The last second of the day has begun: the day is over whether or not anyone waits.
        EXPECT_EQ(hud->ending, c.left < 1) << c.left;
    }
}

TEST_F(Day, TheClockStartsAtTwoMinutesAndWaitsWhileAPanelCoversTheFirstSeconds) {
    build(3, 7, true);
    EXPECT_EQ(timer->text(), "02:00");
    TutorialPanel::popupPanelActive = true;
    seconds(10);
    EXPECT_FLOAT_EQ(handler->gameTimer, 120);
    TutorialPanel::popupPanelActive = false;
    seconds(2);
    EXPECT_LT(handler->gameTimer, 120);
    EXPECT_GT(handler->gameTimer, 117);
}

TEST_F(Day, TheFirstDayKeepsThreePlacesFreeInItsFirstMinute) {
    build(1, 7, true);
    seconds(5.1f);  // the customer of the 5-second mark
    ASSERT_EQ(handler->noOfCustomers, 1);
    handler->InitializeCustomer();
    handler->InitializeCustomer();  // three seated, two places free
    seconds(20);
    EXPECT_EQ(handler->noOfCustomers, 3) << "nobody comes while fewer than three places are free";
    EXPECT_GE(handler->gameTimer, 60);

    // A customer runs out of patience with nothing served: its place is free at once, and the
    // next customer comes in the next frame.
    Customer* leaving = nullptr;
    for (Customer* c : people.customers)
        if (c->orderPlaced) leaving = c;
    ASSERT_NE(leaving, nullptr);
    leaving->myWaitingTime = leaving->customerWaitingTime;
    frames(1);
    EXPECT_EQ(handler->availablePositions.size(), 3u);
    EXPECT_EQ(handler->noOfCustomers, 3);
    frames(1);
    EXPECT_EQ(handler->noOfCustomers, 4);
}

TEST_F(Day, TheSecondDayBringsNobodyAtFiveSecondsAndTheFirstOneAnIntervalLater) {
    build(2, 7, true);
    const float interval = handler->customerInterval;
    seconds(5.5f);
    EXPECT_EQ(handler->noOfCustomers, 0);
    seconds(interval - 0.7f);
    EXPECT_EQ(handler->noOfCustomers, 0);
    seconds(1.0f);  // more than an interval of running clock after the mark
    EXPECT_EQ(handler->noOfCustomers, 1);
    seconds(4);
    EXPECT_EQ(seated(people), 1);
}

TEST_F(Day, TheBellBringsOneCustomerPerCooldownAndNoneWhenTheCounterIsFull) {
    build(3, 7, true);
    seconds(5.1f);
    const int before = handler->noOfCustomers;
    handler->PressBell();
    frames(12);  // 0.1 s later, inside the 0.4-second pause
    handler->PressBell();
    EXPECT_EQ(handler->noOfCustomers, before + 1);
    seconds(0.4f);
    handler->availablePositions.clear();
    handler->PressBell();
    EXPECT_EQ(handler->noOfCustomers, before + 1);
}

TEST_F(Day, TheBellOfferOfTheFifthDayIsMadeOnceAndHoldsArrivals) {
    build(5, 7, true);
    seconds(5.1f);
    handler->gameTimer = 89;
    const int before = handler->noOfCustomers;
    handler->InitializeCustomer();  // the one that triggers the offer still comes
    EXPECT_EQ(handler->noOfCustomers, before + 1);
    EXPECT_TRUE(handler->stop);
    EXPECT_EQ(engine->store().get_int("belltrydone", 0), 2);
    EXPECT_TRUE(handler->is_invoking("BellPanelCheck"));
    seconds(9);
    EXPECT_EQ(handler->noOfCustomers, before + 1) << "no automatic arrival while the offer is pending";

    // A later play of the fifth day (the offer was made before): nothing of this happens.
    build(5, 7, true);
    engine->store().set_int("belltrydone", 2);
    seconds(5.1f);
    handler->gameTimer = 89;
    handler->InitializeCustomer();
    EXPECT_FALSE(handler->stop);
    EXPECT_FALSE(handler->is_invoking("BellPanelCheck"));
}

TEST_F(Day, TutorialFirstCustomersTakeTheSecondFreePlace) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        build(1, seed, true);
        seconds(5.1f);
        ASSERT_EQ(handler->noOfCustomers, 1);
        EXPECT_EQ(stand.manager->firstCustomer->positionTaken, 1) << seed;
    }
}

}  // namespace
}  // namespace sk::test
