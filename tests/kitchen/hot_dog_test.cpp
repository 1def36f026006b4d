// Hot dogs: sauces before and after the sausage, serving by tap and by drag, what the customer
// pays for the right and the wrong kind, and the dustbin.
#include "tests/kitchen/kitchen_fixture.h"

namespace sk::test {
namespace {

namespace pic = us_layout::pic;

// Plays the making, selling and binning of hot dogs through pointer events, then reads the state
// the stand, the customer and the store are left in. The usual path is a bun from its box, a
// sausage heated and tapped onto it, perhaps a sauce, and then a customer or the dustbin. Table
// tests rebuild the whole stand for each row, because coins, counters and selections would
// otherwise carry over. References to stand objects must therefore be taken after the rebuild.
class HotDogTest : public KitchenTest {
protected:
    void SetUp() override {
        // The base set-up has to come first: it creates the engine and fills in the prices that
        // build() hands to the stand.
        KitchenTest::SetUp();
        build();
    }
    // Dereferences without a check, so it only suits a bun whose Sauce child carries a renderer; a
    // wrong path throws in obj() instead.
    SpriteRenderer& sauceOn(int i) { return *obj("hotdog" + std::to_string(i) + "/Sauce").get<SpriteRenderer>(); }
};

// Four rows pair each sauce with both orders of adding it and with both gestures, though not in
// every combination.
TEST_F(HotDogTest, ASauceGoesOnBeforeOrAfterTheSausageAndTheSausageSetsTheKind) {
    struct Case {
        bool yellow, sauceFirst, byDrag;
        Orders kind;
    };
    for (const Case c :
         {Case{true, true, true, Orders::HOTDOG_YELLOW}, Case{false, true, false, Orders::HOTDOG_RED},
          Case{true, false, false, Orders::HOTDOG_YELLOW}, Case{false, false, true, Orders::HOTDOG_RED}}) {
        SCOPED_TRACE(testing::Message() << c.yellow << c.sauceFirst << c.byDrag);
        // gtest has already run SetUp once, so even the first row discards a stand and builds a
        // fresh one.
        TearDown();
        SetUp();
        // Looked up after the rebuild, since the previous row's bottle died with its engine.
        GameObject& bottle = c.yellow ? yellowSauce() : redSauce();
        auto add_sauce = [&] {
            // A drag ends on the bun in one gesture, while the tap route first makes the bottle
            // pending and then applies it with a second tap.
            if (c.byDrag) {
                drag(bottle, bun(0));
            } else {
                tap(bottle);
                tap(bun(0));
            }
        };
        tap("BunBox");
        if (c.sauceFirst) {
            add_sauce();
            EXPECT_EQ(hotDog(0).myType, Orders::NONE);  // no sausage yet: the kind waits for it
            EXPECT_TRUE(sauceOn(0).game_object().active_self());
            cook_onto_bun(0, 4);
        } else {
            cook_onto_bun(0, 4);
            EXPECT_EQ(hotDog(0).myType, Orders::HOTDOG);
            add_sauce();
        }
        EXPECT_EQ(hotDog(0).myType, c.kind);
        EXPECT_TRUE(sauceOn(0).game_object().active_self());
        EXPECT_EQ(sauceOn(0).picture_name(), pic::kSauces[c.yellow ? 1 : 0]);
        // Applying the sauce must leave neither bottle pending, or the next tap on a bun would
        // still count as saucing.
        EXPECT_FALSE(us->clickedRedSauce || us->clickedYellowSauce);
        // Gives the bottle 120 frames to travel back; the position is then compared exactly, so it
        // has to land on its start and not merely near it.
        seconds(1);
        EXPECT_EQ(bottle.position(), bottle.get<ObjectMotion>()->myOriginalPos);  // the bottle is home again
        EXPECT_EQ(bottle.local_euler().z, 0.0f);
    }
}

TEST_F(HotDogTest, ASecondSauceDraggedOntoAHotDogIsRefusedAndTheBottleGoesHomeSelected) {
    make_hot_dog(4, "red");
    ASSERT_EQ(hotDog(0).myType, Orders::HOTDOG_RED);
    drag(yellowSauce(), bun(0));
    seconds(1);
    // Kind, flag and picture are checked separately, because a refusal that changed just one of
    // them would leave the bun inconsistent.
    EXPECT_EQ(hotDog(0).myType, Orders::HOTDOG_RED);
    EXPECT_FALSE(hotDog(0).yellowSauce);
    EXPECT_EQ(sauceOn(0).picture_name(), pic::kSauces[0]);
    EXPECT_EQ(yellowSauce().position(), yellowSauce().get<ObjectMotion>()->myOriginalPos);
    EXPECT_TRUE(yellowSauce().get<ObjectMotion>()->iAmSelected);
    EXPECT_TRUE(obj("YellowSauceStock/YellowSauce/Selection").active_self());
}

TEST_F(HotDogTest, WhatACustomerPaysForEachHotDogAndThePatienceItGivesBack) {
    struct Case {
        float heat;
        const char* sauce;
        Orders ordered;
        std::int32_t pays;
        bool perfect;
        float waitedAfter;  // of 45 seconds waited; the customer's coke keeps it at the counter
    };
    // Seven seconds of heat makes a perfect sausage worth 15, four seconds one worth 10. A wrong
    // kind pays half in whole coins, so 15 / 2 gives 7, and a sauce adds 10 after the halving: 10
    // / 2 + 10 = 15. Patience follows the heat and not the match: 45 drops by 30 to 15 for seven
    // seconds, and by 20 to 25 for four.
    const Case cases[] = {
        {7, nullptr, Orders::HOTDOG, 15, true, 15},          // right and perfect
        {4, nullptr, Orders::HOTDOG, 10, false, 25},         // right, taken off early
        {7, nullptr, Orders::HOTDOG_RED, 7, false, 15},      // wrong kind: half, rounded down
        {4, "red", Orders::HOTDOG, 5 + 10, false, 25},       // wrong kind with a sauce: half plus 10
        {7, "yellow", Orders::HOTDOG_YELLOW, 25, true, 15},  // right with a sauce: full plus 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heat << (c.sauce ? c.sauce : "") << static_cast<int>(c.ordered));
        TearDown();
        SetUp();
        Customer& guest = seat(1, {Orders::COKE, c.ordered});
        make_hot_dog(c.heat, c.sauce);
        // Set after the cooking, so that the seconds spent heating cannot alter the starting
        // value.
        guest.myWaitingTime = 45;
        tap(bun(0));
        ASSERT_TRUE(us->clickedHotDog);
        tap(guest.game_object());
        EXPECT_EQ(guest.coinsSpent, c.pays);
        EXPECT_EQ(guest.perfect, c.perfect);
        // The tolerance leaves room for the frames that the two taps take.
        EXPECT_NEAR(guest.myWaitingTime, c.waitedAfter, 0.1f);
        EXPECT_EQ(guest.myOrder, std::vector<Orders>{Orders::COKE});  // the hot-dog entry is gone
        EXPECT_EQ(guest.iHaveAMultipleTypeOrder, Orders::NONE);
        EXPECT_FALSE(bun(0).active_self());
        EXPECT_TRUE(us->hotdogPlates[0]->game_object().get<Availability>()->available);
        EXPECT_EQ(us->platesFilledCount, 0);
        EXPECT_FALSE(us->clickedHotDog);
        // The rebuilt engine has a new store, so each row counts from zero.
        EXPECT_EQ(engine->store().get_int("hotdogServed"), 1);
    }
}

TEST_F(HotDogTest, AHotDogDraggedOntoACustomerIsServedAndTheLastItemGivesNoPatienceBack) {
    Customer& guest = seat(3, {Orders::HOTDOG_YELLOW});
    make_hot_dog(7);
    guest.myWaitingTime = 45;
    drag(bun(0), guest.game_object());
    EXPECT_EQ(guest.coinsSpent, 7);  // a plain perfect hot dog for a yellow order
    EXPECT_FALSE(guest.perfect);
    EXPECT_TRUE(guest.myOrder.empty());
    // Serving the only order leaves the board empty, and the 45 seconds stay as they were, unlike
    // in the table above where a coke remained.
    EXPECT_NEAR(guest.myWaitingTime, 45, 0.1f);
    EXPECT_FALSE(bun(0).active_self());
}

TEST_F(HotDogTest, ACustomerWhoWantsNoHotDogRefusesOneAndItGoesHomeSelected) {
    Customer& thirsty = seat(2, {Orders::COKE});
    make_hot_dog(4);
    drag(bun(0), thirsty.game_object());
    seconds(1);
    EXPECT_TRUE(bun(0).active_self());
    EXPECT_EQ(bun(0).position(), hotDog(0).myOriginalPos);
    EXPECT_TRUE(hotDog(0).iAmSelected);
    EXPECT_TRUE(obj("hotdog0/Selection").active_self());
    // The same refusal by the tap route, which must also drop the pending pick.
    tap(bun(0));
    tap(thirsty.game_object());
    EXPECT_TRUE(bun(0).active_self());
    EXPECT_EQ(thirsty.myOrder, std::vector<Orders>{Orders::COKE});
    EXPECT_EQ(thirsty.coinsSpent, 0);
    EXPECT_FALSE(us->clickedHotDog);
}

TEST_F(HotDogTest, ABunWithoutASausageShowsItsMarkWhileTouchedAndCannotBePicked) {
    tap("BunBox");
    // Only the press is sent, because tap() would release in the same frame and the mark could not
    // be seen.
    push(PlatformEvent::Kind::PointerDown, bun(0).position());
    frames(1);
    EXPECT_TRUE(obj("hotdog0/Error").active_self());
    EXPECT_FALSE(us->clickedHotDog);
    push(PlatformEvent::Kind::PointerMove, bun(0).position() + Vec3{2, 2, 0});
    frames(3);
    EXPECT_EQ(bun(0).position(), hotDog(0).myOriginalPos);  // nothing moves
    // The bun has not moved, so this release falls on the same point as the move before it.
    push(PlatformEvent::Kind::PointerUp, bun(0).position() + Vec3{2, 2, 0});
    frames(1);
    EXPECT_FALSE(obj("hotdog0/Error").active_self());
}

TEST_F(HotDogTest, TappingAHotDogWhileASausageIsPendingPicksTheHotDog) {
    make_hot_dog(4);
    tap("SausageBox");
    // The first sausage has left for the bun, so its grill place is free and the new one takes
    // index 0.
    tap(sausage(0));
    ASSERT_TRUE(us->clickedTikki);
    tap(bun(0));
    EXPECT_TRUE(sausage(0).active_self());  // the sausage stays on its grill
    EXPECT_TRUE(us->clickedHotDog);
    EXPECT_FALSE(us->clickedTikki);
    EXPECT_TRUE(hotDog(0).iAmSelected);
}

TEST_F(HotDogTest, ThrowingAwayAHotDogCostsItsPriceAndTheCoinsNeverGoBelowNothing) {
    struct Case {
        float heat;
        std::int32_t coins, left;
        bool byDrag;
    };
    // A perfect hot dog costs 15 (30 - 15 = 15) and an early one 10 (30 - 10 = 20). With 10 coins
    // against a price of 15 the total stops at 0, and the bin then shows -10, the coins really
    // taken.
    for (const Case c : {Case{7, 30, 15, false}, Case{4, 30, 20, true}, Case{7, 10, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.heat << " " << c.coins);
        TearDown();
        SetUp();
        // Must follow SetUp, since build() writes the day's starting coins into the same field.
        hud->totalCoins = c.coins;
        make_hot_dog(c.heat);
        if (c.byDrag) {
            drag(bun(0), obj("dustbin"));
        } else {
            tap(bun(0));
            tap("dustbin");
        }
        EXPECT_FALSE(bun(0).active_self());
        EXPECT_EQ(hud->totalCoins, c.left);
        EXPECT_EQ(coinsLabel->text(), std::to_string(c.left));
        // The bin says what it took, as for everything thrown away.
        ASSERT_TRUE(stand.dustbinTextParent->active_self());
        EXPECT_EQ(stand.dustbinText->text(), "-" + std::to_string(c.coins - c.left));
        EXPECT_EQ(us->platesFilledCount, 0);
        EXPECT_EQ(engine->store().get_int("hotdogServed"), 0);
    }
}

TEST_F(HotDogTest, TheTenthHotDogReachesTheFirstMilestoneOnce) {
    engine->store().set_int("hotdogServed", 9);  // read when the first bun comes out
    // The coke keeps this customer at the counter, so the same one can be given a second hot dog
    // below.
    Customer& guest = seat(0, {Orders::HOTDOG, Orders::COKE});
    make_hot_dog(4);
    drag(bun(0), guest.game_object());
    EXPECT_EQ(engine->store().get_int("hotdogServed"), 10);
    EXPECT_EQ(engine->store().get_int("hotdogLevel1"), 1);
    EXPECT_EQ(engine->store().get_int("claimvalue"), 1);
    EXPECT_TRUE(notice->active_self());
    seconds(4.1f);
    EXPECT_FALSE(notice->active_self());

    // Refills the board, which held just the coke after the first serving. The eleventh hot dog
    // must raise the count without granting the claim or showing the notice again.
    order(guest, {Orders::HOTDOG, Orders::COKE});
    make_hot_dog(4);
    drag(bun(0), guest.game_object());
    EXPECT_EQ(engine->store().get_int("hotdogServed"), 11);
    EXPECT_EQ(engine->store().get_int("claimvalue"), 1);
    EXPECT_FALSE(notice->active_self());
}

}  // namespace
}  // namespace sk::test
