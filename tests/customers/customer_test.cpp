// Customers ordering, waiting, being served and paying.
#include "tests/customers/day_fixture.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

#include "menu/MenuManager.h"

namespace sk::test {
namespace {

// Draws real customers on four levels and checks each order against the full list of orders that
// level may give. The lists widen with the level: a plain hot dog on level 1, any of the three hot
// dogs on level 2, and a coke, alone or with a hot dog, from level 3.
TEST_F(Day, OrdersFollowTheLevel) {
    struct Case {
        int level;
        std::set<std::vector<Orders>> allowed;
    };
    const std::set<std::vector<Orders>> hotDogs{{Orders::HOTDOG}, {Orders::HOTDOG_YELLOW}, {Orders::HOTDOG_RED}};
    std::set<std::vector<Orders>> later = hotDogs;
    later.insert({Orders::COKE});
    // The orders are vectors, so their sequence counts: the coke comes first, and the same pair
    // with the hot dog in front would not be found in the set. This makes seven allowed orders:
    // three hot dogs, a lone coke and three pairs.
    for (Orders h : {Orders::HOTDOG, Orders::HOTDOG_YELLOW, Orders::HOTDOG_RED}) later.insert({Orders::COKE, h});
    for (const Case& c : {Case{1, {{Orders::HOTDOG}}}, Case{2, hotDogs}, Case{3, later}, Case{10, later}}) {
        std::set<std::vector<Orders>> seen;
        // Six seeds with four customers each give 24 orders per level, enough to judge variety
        // without leaning on one lucky seed.
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            build(c.level, seed);
            for (Customer* customer : seat(4)) {
                EXPECT_TRUE(c.allowed.count(customer->myOrder)) << "level " << c.level;
                EXPECT_EQ(customer->noOfOrders, static_cast<int>(customer->myOrder.size()));
                seen.insert(customer->myOrder);
            }
        }
        // Three different orders are enough where seven are allowed, since 24 draws need not hit
        // all seven; level 1 allows a single order and so needs one.
        EXPECT_GE(seen.size(), std::min<std::size_t>(c.allowed.size(), 3)) << "level " << c.level << " varies";
    }
}

// The other countries' orders, drawn many times by one customer (their stands come later).
TEST_F(Day, OrdersOfTheOtherCountriesFollowTheLevel) {
    // Builds the level once and lets the same customer order again and again. The order and its
    // perfect flag are emptied by hand before each GetOrder, so nothing from the draw before can
    // show up in the next pair.
    auto draws = [&](int level, std::int32_t brought, int times) {
        build(level);
        handler->noOfCustomers = brought;
        Customer& c = *people.customers[0];
        std::vector<std::pair<std::vector<Orders>, bool>> out;
        for (int n = 0; n < times; ++n) {
            c.myOrder.clear();
            c.shouldBePerfectIfServed = false;
            c.GetOrder();
            out.emplace_back(c.myOrder, c.shouldBePerfectIfServed);
        }
        return out;
    };
    for (const auto& [order, perfectIfServed] : draws(40, 5, 20)) {
        EXPECT_EQ(order, (std::vector<Orders>{Orders::BURGER_COMPLETE, Orders::AUS_COKE, Orders::FRIES}));
        EXPECT_FALSE(perfectIfServed);
    }
    for (const auto& [order, perfectIfServed] : draws(13, 1, 5)) EXPECT_EQ(order, std::vector<Orders>{Orders::SOUP});
    // Level 32 is drawn with two counts of customers, because the count steers the order as well
    // as the level: with 1 it is fries alone, with 4 it is two items.
    for (const auto& [order, perfectIfServed] : draws(32, 1, 5)) {
        EXPECT_EQ(order, std::vector<Orders>{Orders::FRIES});
        EXPECT_TRUE(perfectIfServed);
    }
    // Two picks of three kinds: with the burger left over, nothing is cooked and serving is perfect.
    for (const auto& [order, perfectIfServed] : draws(32, 4, 40)) {
        ASSERT_EQ(order.size(), 2u);
        const bool burger = std::count(order.begin(), order.end(), Orders::BURGER) == 1;
        EXPECT_EQ(perfectIfServed, !burger);
    }
    // Gathers every burger kind seen in 120 draws. The filter goes by the name of the order, so a
    // burger kind outside the four expected ones fails the comparison just as a kind that is never
    // drawn does.
    std::set<Orders> burgers;
    for (const auto& [order, perfectIfServed] : draws(34, 4, 120))
        for (Orders o : order)
            if (LevelManager::name_of(o).find("BURGER") != std::string_view::npos) burgers.insert(o);
    EXPECT_EQ(burgers,
              (std::set<Orders>{Orders::BURGER, Orders::BURGER_TOMATO, Orders::BURGER_ONION, Orders::BURGER_CABBAGE}));
}

TEST_F(Day, TheBoardShowsTheOrderAndALoneCokeIsPerfectOnceServed) {
    build(3);
    Customer& c = *seat(1)[0];
    give_order(c, {Orders::COKE, Orders::HOTDOG_RED});
    EXPECT_TRUE(c.drinkingOrder->active_self());
    EXPECT_TRUE(c.plateOfEatableOrder->active_self());
    // The picture is chosen by the kind of hot dog; entry 2 of the variations is the red one.
    EXPECT_EQ(c.eatableOrder->picture_name(), stand.manager->hotDogOrderVariations[2]);
    EXPECT_EQ(c.iHaveAMultipleTypeOrder, Orders::HOTDOG_RED);
    EXPECT_FALSE(c.shouldBePerfectIfServed);

    // A second give_order replaces the order instead of adding to it: one coke served below
    // empties the list. The perfect flag follows the new order, off for coke with hot dog and on
    // for the lone coke.
    give_order(c, {Orders::COKE});
    EXPECT_TRUE(c.shouldBePerfectIfServed);
    // The place is noted before serving, because the pile is looked up by place and the customer
    // is already walking off by then.
    const int place = c.positionTaken;
    serve_coke(c);
    EXPECT_TRUE(c.myOrder.empty());
    EXPECT_FALSE(c.orderPlaced) << "served in full, it walks off to pay";
    EXPECT_TRUE(pile_at(place).game_object().active_self());
    EXPECT_TRUE(pile_at(place).perfectText->active_self());
    EXPECT_EQ(Coins::visible, 1);
}

// Patience given back by a served item while other orders remain, and none for the last item.
TEST_F(Day, ServingGivesPatienceBackWhileOrdersRemain) {
    struct Case {
        const char* what;
        bool hotDog;
        bool perfect;
        float back;
    };
    for (const Case& k :
         {Case{"perfect hot dog", true, true, 30}, Case{"hot dog", true, false, 20}, Case{"coke", false, false, 15}}) {
        build(3);
        Customer& c = *seat(1)[0];
        give_order(c, {Orders::COKE, Orders::HOTDOG});
        // myWaitingTime counts patience used, not patience left, so giving some back lowers it:
        // from 40, a coke leads to about 25 and a perfect hot dog to about 10. Starting above 30
        // keeps the floor at zero out of these cases.
        c.myWaitingTime = 40;
        const float before = c.myWaitingTime;
        if (k.hotDog)
            serve_hot_dog(c, Orders::HOTDOG, k.perfect);
        else
            serve_coke(c);
        ASSERT_EQ(c.myOrder.size(), 1u) << k.what;
        // The taps themselves take a few frames of waiting.
        EXPECT_NEAR(c.myWaitingTime, before - k.back, 0.2f) << k.what;
    }

    // Patience never goes below none used.
    build(3);
    Customer& c = *seat(1)[0];
    give_order(c, {Orders::COKE, Orders::HOTDOG});
    // Only 3 seconds are used and a coke gives back 15, which would make -12; the value stops at 0
    // and then grows by the few frames the taps take.
    c.myWaitingTime = 3;
    serve_coke(c);
    EXPECT_LT(c.myWaitingTime, 0.2f);
    EXPECT_GE(c.myWaitingTime, 0);
}

// The last item gives no patience back: a customer still late when its order is complete pays
// the late price (a hot dog and a coke, 14 coins, less 10).
TEST_F(Day, TheLastItemGivesNoPatienceBack) {
    build(3);
    Customer& c = *seat(1)[0];
    const int place = c.positionTaken;
    give_order(c, {Orders::COKE, Orders::HOTDOG});
    // With 0.9 of the patience used and 15 seconds returned, the customer is still past the
    // halfway mark only if its whole patience is longer than 37.5 seconds (0.4 of it must exceed
    // 15). Shortening customerWaitingTime below that would make this customer pay in full.
    c.myWaitingTime = c.customerWaitingTime * 0.9f;
    serve_coke(c);  // 15 seconds back: still more than half used
    serve_hot_dog(c, Orders::HOTDOG, false);
    ASSERT_TRUE(pile_at(place).game_object().active_self());
    const std::int32_t owed = balance.us.cokePrice + balance.us.lessBakedHotdog;
    // The deduction of 10 applies to amounts from 11 up; a smaller sum loses less, so a cheaper
    // balance would make the expectation below wrong.
    ASSERT_GE(owed, 11);
    // The amount on the pile includes the bonus, which is taken off here to compare the price
    // alone.
    EXPECT_EQ(pile_at(place).myAmount - pile_at(place).bonusVal, owed - 10);
}

TEST_F(Day, AHotDogOfAnotherKindPaysHalfAndIsNeverPerfect) {
    build(3);
    Customer& c = *seat(1)[0];
    give_order(c, {Orders::COKE, Orders::HOTDOG_RED});
    ASSERT_TRUE(c.disappointment);
    EXPECT_FALSE(c.disappointment->active_self());
    // The hot dog is perfectly cooked but plain while a red one was ordered, so the halved price
    // comes from the wrong kind and not from the cooking. The coke still on order keeps the
    // customer at the counter, where its state can be read.
    serve_hot_dog(c, Orders::HOTDOG, true);
    EXPECT_EQ(c.myOrder, std::vector<Orders>{Orders::COKE}) << "the red hot dog order is taken off";
    EXPECT_EQ(c.coinsSpent, balance.us.perfectHotDog / 2);
    EXPECT_FALSE(c.perfect);
    EXPECT_EQ(c.iHaveAMultipleTypeOrder, Orders::NONE);
    EXPECT_TRUE(c.disappointment->active_self()) << "the half price shows on the customer";
    seconds(2);
    EXPECT_FALSE(c.disappointment->active_self()) << "and goes by itself";

    // A customer who wants no hot dog takes none.
    give_order(c, {Orders::COKE});
    const std::int32_t owed = c.coinsSpent;
    // With no hot dog left on the order, the offer changes neither the sum owed nor the order.
    serve_hot_dog(c, Orders::HOTDOG, true);
    EXPECT_EQ(c.coinsSpent, owed);
    EXPECT_EQ(c.myOrder, std::vector<Orders>{Orders::COKE});
}

// What a late customer pays: more than half its patience used before the order was complete.
TEST_F(Day, ALateCustomerPaysLessButNeverANegativeAmount) {
    struct Case {
        std::int32_t owed;
        bool perfect;
        std::int32_t pays;
    };
    // Up to 10 coins a late customer pays 5 less, from 11 up it pays 10 less, and never below
    // zero: 10 gives 5, 11 gives 1, 30 gives 20, and 3 would give -2 but pays 0. A perfect service
    // is spared the deduction, so 12 stays 12.
    for (const Case& k :
         {Case{10, false, 5}, Case{11, false, 1}, Case{30, false, 20}, Case{3, false, 0}, Case{12, true, 12}}) {
        build(3);
        Customer& c = *seat(1)[0];
        const int place = c.positionTaken;
        give_order(c, {Orders::HOTDOG});
        c.myWaitingTime = c.customerWaitingTime * 0.6f;
        // Serve is called directly, without cooking, so that the price can be picked freely: the
        // fourth value is the sum owed and the sixth says whether the item is perfect.
        c.Serve({Orders::HOTDOG, true, 30, k.owed, 0, k.perfect, false, true});
        Coins& pile = pile_at(place);
        ASSERT_TRUE(pile.game_object().active_self()) << k.owed;
        EXPECT_EQ(pile.myAmount - pile.bonusVal, k.pays) << k.owed;
        EXPECT_EQ(pile.addValue->text(), "+" + std::to_string(k.pays));
        // Served perfectly but late: full pay, yet not a perfect service.
        EXPECT_FALSE(pile.perfectText->active_self()) << k.owed;
        EXPECT_EQ(US_Manager::noOfPerfects, 0);
    }
}

TEST_F(Day, TheFifthPerfectServiceInARowEarnsAGoldBar) {
    build(3);
    const std::int32_t golds = MenuManager::golds(engine->store());
    // The streak starts at 3, so the two services of the loop are the fourth and the fifth.
    US_Manager::noOfPerfects = 3;
    for (int n = 0; n < 2; ++n) {
        Customer& c = *seat(1)[0];
        const int place = c.positionTaken;
        give_order(c, {Orders::HOTDOG});
        c.Serve({Orders::HOTDOG, true, 30, 12, 0, true, false, true});
        EXPECT_TRUE(pile_at(place).perfectText->active_self());
        tap(pile_at(place).game_object());
        if (n == 0) {
            EXPECT_EQ(US_Manager::noOfPerfects, 4);
        }
    }
    EXPECT_TRUE(hud->gold_Collected->active_self());
    EXPECT_EQ(US_Manager::noOfPerfects, 0) << "the streak starts again";
    // The bar is shown at once but credited later, between 1.3 and 1.6 seconds after the pile is
    // touched; until then the store holds the old count.
    seconds(1.3f);
    EXPECT_EQ(MenuManager::golds(engine->store()), golds);
    seconds(0.3f);
    EXPECT_EQ(MenuManager::golds(engine->store()), golds + 1);
    EXPECT_EQ(hud->goldText->text(), std::to_string(golds + 1));
    EXPECT_FALSE(hud->gold_Collected->active_self());
}

TEST_F(Day, PatienceRunsDownTurnsTheCustomerAngryAndSendsItOffUnserved) {
    build(3);
    Customer& c = *seat(1)[0];
    const int place = c.positionTaken;
    give_order(c, {Orders::HOTDOG});
    // A tenth of a second past half the patience is enough to change the face and the bar's
    // colour; the bar shrinks along with the patience left.
    seconds(c.customerWaitingTime * 0.5f + 0.1f);
    EXPECT_EQ(c.myFacialExpression->picture_name(), c.expressions[1]);
    EXPECT_EQ(c.waitingSlider->color, c.barAngry);
    EXPECT_LT(c.waitingSlider->game_object().local_scale().y, 0.5f);
    c.RestorePatience();  // a cupcake
    // The face and the bar are redrawn as the frame runs, so one frame must pass before they show
    // the restored patience.
    frames(1);
    EXPECT_EQ(c.myFacialExpression->picture_name(), c.expressions[0]);
    EXPECT_GT(c.waitingSlider->game_object().local_scale().y, 0.99f);

    // A running streak is set up first, so that the zero below proves a customer leaving unserved
    // breaks it.
    US_Manager::noOfPerfects = 2;
    seconds(c.customerWaitingTime + 0.1f);
    EXPECT_FALSE(c.orderPlaced);
    EXPECT_EQ(US_Manager::noOfPerfects, 0);
    EXPECT_FALSE(pile_at(place).game_object().active_self()) << "nothing served, nothing paid";
    // The place must be back in the free list, or no later customer could be seated there.
    EXPECT_NE(std::find(handler->availablePositions.begin(), handler->availablePositions.end(), place),
              handler->availablePositions.end());
}

TEST_F(Day, TheRadioHalvesHowFastPatienceRuns) {
    build(3);
    Customer& c = *seat(1)[0];
    give_order(c, {Orders::HOTDOG});
    c.customerWaitingTime = 60;
    c.myWaitingTime = 0;
    Customer::radioPurchased = true;
    // At half speed, 100 seconds use up 50 of the 60, so the customer still waits; after 120.5
    // seconds 60.25 are used and it leaves. At full speed it would have gone after 60.
    // radioPurchased is static, so it holds for all customers at once.
    seconds(100);
    EXPECT_TRUE(c.orderPlaced);
    seconds(20.5f);
    EXPECT_FALSE(c.orderPlaced);
}

// Who may walk off without paying: by the day's count of customers, while the quota lasts.
TEST_F(Day, ServedCustomersWalkOffUnpaidOnlyInTheMiddleOfTheDayAndWithinTheQuota) {
    struct Case {
        std::int32_t count;
        bool mayNotPay;  // true: never pays (15, 16); false: always pays
    };
    for (const Case& k : {Case{15, true}, Case{16, true}, Case{3, false}, Case{17, false}}) {
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            build(17, seed);
            Customer& c = *seat(1)[0];
            const int place = c.positionTaken;
            give_order(c, {Orders::HOTDOG});
            // The count is set after seating and right before serving, so the decision rests on
            // the chosen number and not on the one customer the test brought in. Several seeds
            // show that the outcome for these counts does not hang on chance.
            handler->noOfCustomers = k.count;
            c.Serve({Orders::HOTDOG, true, 30, 12, 0, true, false, true});
            EXPECT_EQ(c.leavingWithoutPaying, k.mayNotPay) << k.count;
            EXPECT_EQ(pile_at(place).game_object().active_self(), !k.mayNotPay) << k.count;
        }
    }
}

TEST_F(Day, TheUnpaidQuotaFollowsTheLevelDigit) {
    struct Case {
        int level;
        std::set<int> quota;
    };
    // The last digit of the level decides: 1 and 6 allow nobody, 7 allows one, 8 one or two, 9 up
    // to three, and 0 three or four. The sets must match exactly, so the twelve seeds have to
    // produce every value of a range and none outside it.
    for (const Case& k :
         {Case{11, {0}}, Case{16, {0}}, Case{17, {1}}, Case{18, {1, 2}}, Case{19, {1, 2, 3}}, Case{20, {3, 4}}}) {
        std::set<int> seen;
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            build(k.level, seed);
            // Levels ending in 0 close their stand's ten days and need their own test, since their
            // remainder is 0 and not 10.
            EXPECT_EQ(handler->canBeAnUnPayingCustomer, k.level % 10 >= 7 || k.level % 10 == 0) << k.level;
            seen.insert(handler->maxNoOfUnpayableCustomers);
        }
        EXPECT_EQ(seen, k.quota) << k.level;
    }

    // Level 17: once one customer has walked off unpaid, every other one pays.
    build(17);
    Customer& first = *seat(1)[0];
    give_order(first, {Orders::HOTDOG});
    handler->noOfCustomers = 15;
    first.Serve({Orders::HOTDOG, true, 30, 12, 0, true, false, true});
    EXPECT_TRUE(first.leavingWithoutPaying);
    EXPECT_FALSE(handler->canBeAnUnPayingCustomer);
    Customer& second = *seat(1)[0];
    give_order(second, {Orders::HOTDOG});
    // Count 16 would let a customer walk off unpaid, as the test before shows, so this one pays
    // only because the quota of one is used up.
    handler->noOfCustomers = 16;
    second.Serve({Orders::HOTDOG, true, 30, 12, 0, true, false, true});
    EXPECT_FALSE(second.leavingWithoutPaying);
}

TEST_F(Day, ACustomerWalkingOffUnpaidIsCaughtByATouchWhileTheDayRuns) {
    for (const bool timeUp : {false, true}) {
        build(17);
        engine->store().set_int("Whistle", 1);
        Customer& c = *seat(1)[0];
        give_order(c, {Orders::HOTDOG});
        handler->noOfCustomers = 15;
        c.Serve({Orders::HOTDOG, true, 30, 12, 0, true, false, true});
        ASSERT_TRUE(c.leavingWithoutPaying);
        EXPECT_TRUE(hud->blow->active_self()) << "the whistle blows";
        // The customer gets a few frames of walking before the touch, which keeps the catch apart
        // from the serving.
        frames(10);
        // Once the time is up a touch brings no coins; while the day runs it brings the 12 that
        // were owed.
        if (timeUp) handler->gameTimer = 0;
        const std::int32_t coins = hud->totalCoins;
        tap(c.game_object());
        EXPECT_EQ(hud->totalCoins, coins + (timeUp ? 0 : 12)) << timeUp;
        tap(c.game_object());  // a second touch pays nothing more
        EXPECT_EQ(hud->totalCoins, coins + (timeUp ? 0 : 12)) << timeUp;
    }
}

// A non-payer got away only once it reaches the street's end uncaught; a catch, or a walk still under
// way, is not an escape (the whistle offer counts escapes).
TEST_F(Day, ANonPayerHasGotAwayOnlyWhenItReachesTheStreetsEndUncaught) {
    for (const bool caught : {false, true}) {
        SCOPED_TRACE(caught ? "caught" : "not caught");
        build(17);
        Customer& c = *seat(1)[0];
        give_order(c, {Orders::HOTDOG});
        handler->noOfCustomers = 15;
        c.Serve({Orders::HOTDOG, true, 30, 12, 0, true, false, true});
        ASSERT_TRUE(c.leavingWithoutPaying);
        frames(10);
        EXPECT_EQ(handler->non_payers_on_their_way(), 1);
        EXPECT_EQ(handler->noOfEscapedCustomers, 0) << "still on the street";
        if (caught) tap(c.game_object());
        // Eight seconds are enough for the walk to the street's end; the check that follows makes
        // sure the walk is over before the counters are read.
        seconds(8);
        ASSERT_FALSE(c.leavingWithoutPaying);
        // Each non-payer ends up in one place: those counted as unpaying are the caught, the
        // escaped and the ones still walking. Here that is 1 + 0 + 0 after a catch and 0 + 1 + 0
        // after an escape.
        EXPECT_EQ(handler->noOfUnpayingCustomers, 1);
        EXPECT_EQ(handler->noOfCaughtCustomers, caught ? 1 : 0);
        EXPECT_EQ(handler->noOfEscapedCustomers, caught ? 0 : 1);
        EXPECT_EQ(handler->non_payers_on_their_way(), 0);
    }
}

// The tap that hands over the last item sends a non-payer away; only a later tap catches it.
TEST_F(Day, TheTapThatServesANonPayerIsNotACatch) {
    build(17);
    Customer& c = *seat(1)[0];
    give_order(c, {Orders::HOTDOG});
    handler->noOfCustomers = 15;
    const std::int32_t coins = hud->totalCoins;
    // Served through the helper that taps, unlike the direct Serve calls above, because the
    // serving tap itself is what must not count as a catch.
    serve_hot_dog(c, Orders::HOTDOG, true);
    ASSERT_FALSE(c.orderPlaced) << "the hot dog was handed over";
    EXPECT_TRUE(c.leavingWithoutPaying) << "the serving tap caught the customer it served";
    EXPECT_EQ(hud->totalCoins, coins);
    frames(10);
    tap(c.game_object());
    EXPECT_FALSE(c.leavingWithoutPaying);
    EXPECT_GT(hud->totalCoins, coins) << "a later tap on the walking customer catches it";
}

TEST_F(Day, ServedCustomersCountTowardsTheMilestones) {
    build(3);
    // The stored count and the HUD's own copy are both set to 19, so that they agree and the next
    // service reaches the milestone of 20.
    engine->store().set_int("CustomerServed", 19);
    hud->n_Customer_served = 19;  // as the customers read it when the day began
    Customer& c = *seat(1)[0];
    give_order(c, {Orders::HOTDOG});
    // The service is not a perfect one, yet it counts: a milestone takes any customer served in
    // full.
    c.Serve({Orders::HOTDOG, true, 30, 12, 0, false, false, true});
    EXPECT_EQ(engine->store().get_int("CustomerServed", 0), 20);
    EXPECT_EQ(engine->store().get_int("CustomerLevel1", 0), 1);
    EXPECT_EQ(engine->store().get_int("claimvalue", 0), 1);
    EXPECT_TRUE(hud->achievment_text->active_self());
    seconds(4.1f);
    EXPECT_FALSE(hud->achievment_text->active_self());
}

}  // namespace
}  // namespace sk::test
