// Cokes and the cupcake: the coke order of a whole day's loop from crate to coin pile, refused
// cokes, the coke milestones, and the cupcake that gives a customer its patience back.
#include "core/Coins.h"
#include "core/CustomerHandler.h"
#include "tests/kitchen/kitchen_fixture.h"

namespace sk::test {
namespace {

using ServingItemsTest = KitchenTest;

// This is the one test here that runs with the real handler, customer pool and coin piles, so the
// guest arrives, leaves and frees its place by the game's own steps.
TEST_F(ServingItemsTest, ACokeOrderFromTheCrateToTheCoinPile) {
    build({.level = 4, .people = true});
    CustomerHandler& handler = *people.handler;
    // The handler brings the first customer at the start of the day.
    Customer* guest = nullptr;
    // Waits up to 8 seconds of game time, 960 frames of 1/120 second, and stops at the first frame
    // on which a customer has placed its order.
    for (int i = 0; i < 120 * 8 && !guest; ++i) {
        frames(1);
        for (Customer* c : people.customers)
            if (c->orderPlaced) guest = c;
    }
    ASSERT_TRUE(guest);
    // The draw is random, so it is overwritten before anything is served. order also rebuilds the
    // entry count and the flags derived from the entries, which clearing myOrder alone would leave
    // stale.
    order(*guest, {Orders::COKE});  // this customer's draw is a single coke
    // Read while the guest is still at the counter, because the place is needed after it has gone,
    // both to find its coin pile and to check that the place is offered again.
    const int place = guest->positionTaken;
    // The place is cast to an unsigned index below, where a negative value would turn into a huge
    // one.
    ASSERT_GE(place, 0);

    tap("CokeCrate");  // a bottle in the first free coke place
    ASSERT_TRUE(coke(0).active_self());
    EXPECT_EQ(us->cokesFilled, 1);
    tap(coke(0));  // pending, tap flag raised
    EXPECT_TRUE(us->clickedCoke);
    // The pending flag only says that some coke was picked. This pointer says which one, so it
    // must be the motion component of the bottle just tapped.
    EXPECT_EQ(us->clickedItemDestinationFunction.get(), coke(0).get<ObjectMotion>());
    tap(guest->game_object());  // served
    EXPECT_FALSE(coke(0).active_self());
    EXPECT_TRUE(us->cokePlaces[0]->available);
    EXPECT_EQ(us->cokesFilled, 0);
    EXPECT_FALSE(us->clickedCoke);
    EXPECT_EQ(engine->store().get_int("CokesServed"), 1);
    EXPECT_TRUE(guest->myOrder.empty());

    // The customer walks off and leaves its coins at its place; a single coke is a perfect service.
    Coins& pile = *handler.coinImages[static_cast<std::size_t>(place)];
    for (int i = 0; i < 120 * 3 && !pile.game_object().active_self(); ++i) frames(1);
    ASSERT_TRUE(pile.game_object().active_self());
    // myAmount already includes the bonus, so the price of the coke, 6 in the fixture, is what
    // remains once bonusVal is taken off.
    EXPECT_EQ(pile.myAmount - pile.bonusVal, balance.us.cokePrice);
    const std::int32_t before = hud->totalCoins;
    // Worked out before the pile is collected. The table's bonus is added on top of the pile's own
    // amount and is not part of myAmount.
    const std::int32_t expected = pile.myAmount + hud->Bonus_coin;
    seconds(1);
    tap(pile.game_object());
    seconds(2);
    EXPECT_EQ(hud->totalCoins, before + expected);
    EXPECT_NE(std::find(handler.availablePositions.begin(), handler.availablePositions.end(), place),
              handler.availablePositions.end());
}

// A refused tap and a refused drag are checked in turn on the same bottle. The tap must clear both
// the pending flag and the selection, and the drag must bring the bottle back to its exact home.
TEST_F(ServingItemsTest, ACustomerWithoutACokeOnItsOrderLeavesTheBottleInPlace) {
    build();
    Customer& hungry = seat(1, {Orders::HOTDOG});
    tap("CokeCrate");
    tap(coke(0));
    tap(hungry.game_object());
    EXPECT_TRUE(coke(0).active_self());
    EXPECT_FALSE(us->clickedCoke);
    EXPECT_FALSE(coke(0).get<ObjectMotion>()->iAmSelected);
    EXPECT_EQ(hungry.coinsSpent, 0);
    EXPECT_EQ(us->cokesFilled, 1);

    drag(coke(0), hungry.game_object());
    seconds(1);
    EXPECT_TRUE(coke(0).active_self());
    EXPECT_EQ(coke(0).position(), coke(0).get<ObjectMotion>()->myOriginalPos);
    EXPECT_EQ(engine->store().get_int("CokesServed"), 0);
}

TEST_F(ServingItemsTest, ACokeGivesFifteenSecondsBackWhileOrdersRemain) {
    build();
    Customer& guest = seat(4, {Orders::COKE, Orders::HOTDOG_RED});
    tap("CokeCrate");
    // myWaitingTime counts the seconds already used, so giving patience back lowers it. Here 10 -
    // 15 would be -5, and the value is held at 0.
    guest.myWaitingTime = 10;
    drag(coke(0), guest.game_object());
    EXPECT_EQ(guest.coinsSpent, balance.us.cokePrice);
    // The tolerance covers the time that runs on after the serving: two frames of 1/120 second are
    // about 0.017.
    EXPECT_NEAR(guest.myWaitingTime, 0, 0.02f);  // never below none used
    EXPECT_FALSE(guest.perfect);                 // the order has a hot dog still to cook
}

TEST_F(ServingItemsTest, TheTenthCokeReachesItsFirstMilestoneOnceAndShowsTheNoticeForFourSeconds) {
    engine->store().set_int("CokesServed", 9);
    build();
    // Two cokes are served one after the other, and the hot dog entry keeps the order from running
    // empty between and after them.
    Customer& guest = seat(2, {Orders::COKE, Orders::COKE, Orders::HOTDOG});
    tap("CokeCrate");
    tap("CokeCrate");
    drag(coke(0), guest.game_object());
    EXPECT_EQ(engine->store().get_int("CokesServed"), 10);
    EXPECT_EQ(engine->store().get_int("CokeLevel1"), 1);
    EXPECT_EQ(engine->store().get_int("claimvalue"), 1);
    EXPECT_TRUE(notice->active_self());
    // The two waits bracket the four seconds: the notice is still up after 3.9 and gone after 4.1.
    seconds(3.9f);
    EXPECT_TRUE(notice->active_self());
    seconds(0.2f);
    EXPECT_FALSE(notice->active_self());
    // Coke number 11 is past the milestone, so the count goes on while claimvalue and the notice
    // stay as they were.
    drag(coke(1), guest.game_object());
    EXPECT_EQ(engine->store().get_int("CokesServed"), 11);
    EXPECT_EQ(engine->store().get_int("claimvalue"), 1);
    EXPECT_FALSE(notice->active_self());
}

TEST_F(ServingItemsTest, ACupcakeDraggedOntoAnyCustomerRestoresItsPatienceAndIsCounted) {
    struct Case {
        std::int32_t owned;
        bool shownAfter;
    };
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.owned);
        TearDown();
        SetUp();
        // The number owned is static state, so it is set after SetUp has reset the shared state
        // and before build, which decides from it whether the cupcake is shown.
        MenuManager::cupcakeNo = c.owned;
        build();
        Customer& guest = seat(0, {Orders::HOTDOG});
        guest.myWaitingTime = 80;
        GameObject& cake = obj("Cupcake");
        ASSERT_TRUE(cake.active_self());
        drag(cake, guest.game_object());
        EXPECT_LT(guest.myWaitingTime, 0.1f);
        EXPECT_EQ(guest.myOrder, std::vector<Orders>{Orders::HOTDOG});  // the order is untouched
        EXPECT_EQ(guest.coinsSpent, 0);
        EXPECT_EQ(MenuManager::cupcakeNo, c.owned - 1);
        // The number is kept twice, in the static and in the stored counter, and one serving must
        // lower both. From 1 it falls to 0 and the cake disappears; from 2 it falls to 1 and the
        // cake is back at its home.
        EXPECT_EQ(get_counter(engine->store(), "Cupcake"), c.owned - 1);
        EXPECT_EQ(cake.active_self(), c.shownAfter);
        if (c.shownAfter) {
            EXPECT_EQ(cake.position(), cake.get<ObjectMotion>()->myOriginalPos);
        }
    }
}

TEST_F(ServingItemsTest, ATappedCupcakeIsNotSelectedAndJustReturnsHome) {
    MenuManager::cupcakeNo = 1;
    build();
    Customer& guest = seat(0, {Orders::HOTDOG});
    // Unlike a coke, a tapped cupcake does not become pending, so the tap on the customer that
    // follows has nothing to hand over and the number owned stays at 1.
    tap("Cupcake");
    tap(guest.game_object());
    EXPECT_EQ(MenuManager::cupcakeNo, 1);
    EXPECT_FALSE(obj("Cupcake/Selection").active_self());
}

TEST_F(ServingItemsTest, ADragStartsOnlyAfterTheFingerMovesMoreThanAFifthOfAUnit) {
    build();
    tap("CokeCrate");
    const Vec3 home = coke(0).position();
    push(PlatformEvent::Kind::PointerDown, home);
    frames(1);
    // Both moves are measured from the press point at the bottle's centre. The first, 0.15, is
    // below the 0.2 limit and must not shift the bottle at all.
    push(PlatformEvent::Kind::PointerMove, home + Vec3{0.15f, 0, 0});
    frames(2);
    EXPECT_EQ(coke(0).position(), home);
    push(PlatformEvent::Kind::PointerMove, home + Vec3{0.3f, 0, 0});
    frames(2);
    // Once the drag has started the bottle follows the finger fully: it stands 0.3 from home, not
    // the 0.1 that would remain if the limit were taken off.
    EXPECT_NEAR(coke(0).position().x, home.x + 0.3f, 1e-3f);
    push(PlatformEvent::Kind::PointerUp, home + Vec3{0.3f, 0, 0});
    seconds(0.5f);
    EXPECT_EQ(coke(0).position(), home);  // no target: back home, still selected
    EXPECT_TRUE(obj("Coke0/Selection").active_self());
}

}  // namespace
}  // namespace sk::test
