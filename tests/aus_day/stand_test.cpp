// The burger stand as the player finds it: capacities and fryer by equipment level, the stocks of
// the early days, burgers built in any order, what each burger pays, the bun that cannot be
// picked, the dustbin, fries and cokes.
#include "core/Coins.h"
#include "platform/sprite_renderer.h"
#include "tests/aus_day/aus_day_fixture.h"

namespace sk::test {
namespace {

// Plays the burger stand through taps, drags and waiting time, then checks the stand's counters,
// the objects on screen and what the customer paid. A test that needs special equipment sets it
// before it opens the day. Tests of touch then start the day, while those of capacities and stocks
// look at the stand as soon as it is open. A sale has a fixed order: bun, patty grilled long
// enough, pick by tap, delivery by a second tap; a drag does the last two in one movement. The
// pick is shared state on the stand, so several tests check that it is cleared.
TEST_F(AusDay, EquipmentLevelsGiveTheirPlacesAndFryer) {
    struct Case {
        int level, plates, grills, cokes, fries;
    };
    // Places grow evenly with the level: level 1 has twice the places of level 0, level 2 three
    // times, so cokes go 3, 6, 9.
    for (const Case c : {Case{0, 2, 2, 3, 2}, Case{1, 4, 4, 6, 4}, Case{2, 6, 6, 9, 6}}) {
        SCOPED_TRACE(c.level);
        equip(c.level);
        open_aus(35);
        const Australia_Manager& s = stand();
        EXPECT_EQ(s.totalPlatesAvailable, c.plates);
        EXPECT_EQ(s.totalGrillsAvailable, c.grills);
        EXPECT_EQ(s.totalCokesAvailable, c.cokes);
        EXPECT_EQ(s.totalFriesAvailable, c.fries);
        // Levels count from zero and fryer pictures from one, so level 0 expects Aus/fryer-1 and
        // level 2 Aus/fryer-3.
        EXPECT_EQ(picture_of("Stand/FriesStation/Fryer"), "Aus/fryer-" + std::to_string(c.level + 1));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(shown("Stand/FriesStation/Fryer/FriesCluster" + std::to_string(k)), k <= c.level) << k;
        // Grill0 is left out of the loop; Grill1 needs level 1 and Grill2 level 2, so at level 1
        // the second loop step expects a hidden grill.
        for (int g = 1; g < 3; ++g) EXPECT_EQ(shown("Stand/Grill" + std::to_string(g)), g <= c.level) << g;
        // Only the wells the day can fill carry their bright rim.
        const auto rimmed = [&](const std::string& base, int n) {
            // Counts enabled renderers, not objects: a well that is not found adds nothing, and
            // one that is found must carry a SpriteRenderer because the result of get is used at
            // once.
            int k = 0;
            for (int i = 0; i < n; ++i)
                if (GameObject* o = engine->find(base + std::to_string(i)))
                    k += o->get<SpriteRenderer>()->enabled() ? 1 : 0;
            return k;
        };
        // The limits 9 and 6 are the level 2 capacities, so at level 0 the count also proves that
        // six coke wells stay without a rim.
        EXPECT_EQ(rimmed("Stand/CokePlace", 9), c.cokes);
        EXPECT_EQ(rimmed("Stand/FriesStation/FriesPlace", 6), c.fries);
    }
}

TEST_F(AusDay, EveryPadlockOpensTheUpgradesHubOverTheDay) {
    for (const char* lock : {"Stand/GrillLock1", "Stand/PlateLock2"}) {
        SCOPED_TRACE(lock);
        open_aus(35);
        start_the_day();
        // A failed ASSERT leaves the whole test, not just this turn of the loop, so the second
        // lock is then not tried.
        ASSERT_TRUE(shown(lock));
        tap(lock);
        frames(2);
        EXPECT_TRUE(shown("HUD/UpgradePanel"));
    }
}

TEST_F(AusDay, EarlyDaysHideTheStocksTheyDoNotSell) {
    struct Case {
        int level;
        bool tomato, onion, cabbage, fries;
    };
    // Each day adds to the one before: 32 brings fries, 33 tomato and onion, 34 cabbage.
    for (const Case c : {Case{31, false, false, false, false}, Case{32, false, false, false, true},
                         Case{33, true, true, false, true}, Case{34, true, true, true, true}}) {
        SCOPED_TRACE(c.level);
        open_aus(c.level);
        EXPECT_EQ(shown("Stand/TomatoStock/Tomato"), c.tomato);
        EXPECT_EQ(shown("Stand/OnionStock/Onion"), c.onion);
        EXPECT_EQ(shown("Stand/CabbageStock/Cabbage"), c.cabbage);
        EXPECT_EQ(shown("Stand/FriesStation/Fryer"), c.fries);
        EXPECT_EQ(engine->store().get_int("AusOpen"), 1);
    }
}

// Checks the mapping from toppings to kind on its own first, then builds one burger by touch so
// that its kind has to change as layers arrive.
TEST_F(AusDay, ToppingsAndPattyInAnyOrderMakeTheBurgerKind) {
    struct Case {
        bool tomato, onion, cabbage;
        Orders kind;
    };
    // Three yes-or-no toppings give eight combinations, and each has its row here.
    const Case cases[] = {{false, false, false, Orders::BURGER},
                          {true, false, false, Orders::BURGER_TOMATO},
                          {false, true, false, Orders::BURGER_ONION},
                          {false, false, true, Orders::BURGER_CABBAGE},
                          {true, true, false, Orders::BURGER_TOMATO_ONION},
                          {true, false, true, Orders::BURGER_TOMATO_CABBAGE},
                          {false, true, true, Orders::BURGER_ONION_CABBAGE},
                          {true, true, true, Orders::BURGER_COMPLETE}};
    for (const Case& c : cases) EXPECT_EQ(burger_kind(c.tomato, c.onion, c.cabbage), c.kind);

    equip(2);
    open_aus(36);
    start_the_day();
    // Tomato and cabbage on an empty bun, then the patty, then onion: every step shows its layer.
    tap("Stand/BunBox");
    // The lid of an empty bun rests on the bottom; each layer lifts what is above it.
    const auto lid_y = [&] { return object(burger(0) + "/Lid")->local_position().y; };
    const float emptyLid = lid_y();
    EXPECT_LT(emptyLid, 0);
    tap("Stand/TomatoStock/Tomato");
    tap(burger(0));
    EXPECT_GT(lid_y(), emptyLid);
    // Cabbage goes on by drag where tomato took two taps; both ways have to add a layer.
    drag("Stand/CabbageStock/Cabbage", burger(0));
    EXPECT_TRUE(shown(burger(0) + "/Tomato"));
    EXPECT_TRUE(shown(burger(0) + "/Cabbage"));
    EXPECT_FALSE(burger_at(0).tikki);
    tap("Stand/PattyBox");
    // Past the 6 seconds that make a patty perfect, which the checks on perfect and on the picture
    // below rely on.
    seconds(6.5f);
    tap(patty(0));
    tap(burger(0));
    EXPECT_TRUE(burger_at(0).tikki);
    EXPECT_TRUE(burger_at(0).perfect);
    EXPECT_EQ(picture_of(burger(0) + "/Patty"), "Aus/patty-perfect");
    // Toppings laid before the patty count toward the kind once the patty is in.
    EXPECT_EQ(burger_at(0).myType, Orders::BURGER_TOMATO_CABBAGE);
    tap("Stand/OnionStock/Onion");
    tap(burger(0));
    EXPECT_EQ(burger_at(0).myType, Orders::BURGER_COMPLETE);
    EXPECT_TRUE(shown(burger(0) + "/Onion"));
    EXPECT_FLOAT_EQ(lid_y(), 0);  // a full burger: every layer where the pictures put it
}

TEST_F(AusDay, AToppingDraggedOntoABurgerIsNoLongerPending) {
    equip(2);
    open_aus(36);
    start_the_day();
    burger_with_patty(6.5f);
    burger_with_patty(6.5f);
    drag("Stand/TomatoStock/Tomato", burger(0));
    // Without the tomato on the first burger the rest would prove nothing, so the test stops here.
    ASSERT_TRUE(burger_at(0).tomato);
    // The next touch on another burger picks that burger up; it gets no tomato on the way.
    tap(burger(1));
    EXPECT_FALSE(burger_at(1).tomato);
    EXPECT_EQ(burger_at(1).myType, Orders::BURGER);
    EXPECT_TRUE(stand().clickedBurger);
}

// Collecting a coin pile forgets the picked burger, and its highlight goes with it.
TEST_F(AusDay, ACollectedCoinPileLeavesNoBurgerLookingPicked) {
    open_aus(36);
    start_the_day();
    const int k = burger_with_patty(6.5f);
    tap(burger(k));
    ASSERT_TRUE(stand().clickedBurger);
    ASSERT_TRUE(burger_at(k).mySelection->active_self());
    // The pile is filled and switched on by hand, so the test needs no served customer to have
    // coins to collect.
    Coins& coins = *object(pile(4))->get<Coins>();
    coins.myAmount = 10;
    coins.game_object().set_active(true);
    tap(pile(4));
    // The stand's pick, the burger's own flag and the highlight object are three separate states
    // and have to be cleared together.
    EXPECT_FALSE(stand().clickedBurger);
    EXPECT_FALSE(burger_at(k).iAmSelected);
    EXPECT_FALSE(burger_at(k).mySelection->active_self()) << "the burger looks picked but is not";
}

// A wrong kind pays half the patty's price, rounded down, and a topping adds 10. With the prices
// 18 and 12 that the dustbin test expects, the three cases pay 18, 12 and 18 / 2 + 10 = 19.
TEST_F(AusDay, ABurgerPaysByKindPattyAndToppings) {
    struct Case {
        const char* name;
        float grill;     // seconds on the grill: over 6 is perfect
        bool tomato;     // the burger gets a tomato
        Orders ordered;  // what the customer asked for
        bool rightKind;
    };
    const Case cases[] = {
        {"right and perfect", 6.5f, false, Orders::BURGER, true},
        {"right, not perfect", 4.0f, false, Orders::BURGER, true},
        {"wrong kind, perfect, with a topping", 6.5f, true, Orders::BURGER_ONION, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_aus(36);
        start_the_day();
        // The coke leaves one entry open after the burger is delivered, so the order can still be
        // compared.
        Customer& buyer = customer_wanting({c.ordered, Orders::AUS_COKE});
        const int k = burger_with_patty(c.grill);
        if (c.tomato) {
            tap("Stand/TomatoStock/Tomato");
            tap(burger(k));
        }
        const bool perfect = c.grill > 6;
        const int price = perfect ? balance.aus.perfectBurger : balance.aus.lessBakedBurger;
        const int spent = buyer.coinsSpent;
        tap(burger(k));
        tap(path_of(buyer));
        EXPECT_EQ(buyer.coinsSpent - spent, (c.rightKind ? price : price / 2) + (c.tomato ? 10 : 0));
        // A perfect patty is not enough: in the third case the kind is wrong, so the buyer is not
        // marked as perfectly served.
        EXPECT_EQ(buyer.perfect, perfect && c.rightKind);
        EXPECT_EQ(buyer.myOrder, std::vector<Orders>{Orders::AUS_COKE}) << "the burger entry went, the coke stays";
        EXPECT_FALSE(shown(burger(k)));
        EXPECT_EQ(stand().platesFilledCount, 0);
    }
}

TEST_F(AusDay, ABunWithoutAPattyCannotBePickedOrPaid) {
    open_aus(35);
    start_the_day();
    Customer& buyer = customer_wanting({Orders::BURGER});
    tap("Stand/BunBox");
    GameObject* bun = object(burger(0));
    const Vec3 home = bun->position();
    const Vec2 at = touch_point(*engine, *bun);
    // Raw events replace the tap helper here because the mark has to be seen while the pointer is
    // still down.
    engine->push_event({PlatformEvent::Kind::PointerDown, at.x, at.y});
    frames(2);
    EXPECT_TRUE(shown(burger(0) + "/Error")) << "the mark shows while the bun is touched";
    // Pointer events take screen coordinates, so the customer's world position is converted first.
    const Vec2 to = engine->camera().world_to_screen(buyer.game_object().position());
    engine->push_event({PlatformEvent::Kind::PointerMove, to.x, to.y});
    frames(5);
    engine->push_event({PlatformEvent::Kind::PointerUp, to.x, to.y});
    frames(3);
    EXPECT_FALSE(shown(burger(0) + "/Error"));
    EXPECT_EQ(bun->position(), home) << "nothing moved";
    EXPECT_FALSE(stand().clickedBurger);
    // With no burger picked, a tap on the customer has nothing to deliver and brings no coins.
    tap(path_of(buyer));
    EXPECT_EQ(buyer.coinsSpent, 0);
    EXPECT_TRUE(shown(burger(0)));
}

TEST_F(AusDay, ABurgerDraggedToTheCustomerIsServedOnce) {
    open_aus(35);
    start_the_day();
    Customer& buyer = customer_wanting({Orders::BURGER, Orders::AUS_COKE});
    const int k = burger_with_patty(6.5f);
    drag(burger(k), path_of(buyer));
    EXPECT_EQ(buyer.coinsSpent, balance.aus.perfectBurger);
    EXPECT_FALSE(stand().clickedBurger);
    // The delivery cleared the pick: a following tap on the customer serves nothing more.
    const int spent = buyer.coinsSpent;
    tap(path_of(buyer));
    EXPECT_EQ(buyer.coinsSpent, spent);
    EXPECT_EQ(buyer.myOrder, std::vector<Orders>{Orders::AUS_COKE});
}

TEST_F(AusDay, TheDustbinTakesTheBurgerPriceAndNeverGoesBelowNothing) {
    struct Case {
        int coins;
        float grill;
        int left;
    };
    // The third case has 10 coins against a price of 18: the bin takes 10, leaves 0 and writes
    // -10, not -18.
    for (const Case c : {Case{100, 4.0f, 100 - 12}, Case{100, 6.5f, 100 - 18}, Case{10, 6.5f, 0}}) {
        SCOPED_TRACE(c.coins);
        open_aus(35);
        start_the_day();
        const int k = burger_with_patty(c.grill);
        // Set after the burger is built, so the total is known just before the bin is used.
        UIManager::_instance->totalCoins = c.coins;
        const int price = c.grill > 6 ? balance.aus.perfectBurger : balance.aus.lessBakedBurger;
        tap(burger(k));
        tap("Stand/dustbin");
        EXPECT_EQ(UIManager::_instance->totalCoins, c.left);
        EXPECT_EQ(label("HUD/UIPanel/Coins/Value"), std::to_string(c.left));
        ASSERT_TRUE(shown("Stand/DustbinText")) << "the bin always says what it took";
        EXPECT_EQ(std::string(object("Stand/DustbinText")->get<WorldText>()->text()),
                  "-" + std::to_string(std::min(price, c.coins)));
        seconds(1.1f);
        EXPECT_FALSE(shown("Stand/DustbinText"));
    }
}

TEST_F(AusDay, FriesAndCokesGoToTheCustomerWhoOrderedThem) {
    open_aus(36);
    start_the_day();
    Customer& buyer = customer_wanting({Orders::FRIES, Orders::AUS_COKE, Orders::BURGER});
    tap("Stand/FriesStation/Fryer");
    tap("Stand/CokeCrate");
    EXPECT_EQ(stand().friesFilled, 1);
    EXPECT_EQ(stand().cokesFilled, 1);
    // Fries are delivered by drag and the coke by two taps, so both ways of serving are covered in
    // one order.
    drag(fries(0), path_of(buyer));
    tap(coke(0));
    tap(path_of(buyer));
    EXPECT_EQ(buyer.coinsSpent, balance.aus.friesPrice + balance.aus.cokePrice);
    // The unserved burger stays in the order, which shows that each delivery removed just its own
    // entry.
    EXPECT_EQ(buyer.myOrder, std::vector<Orders>{Orders::BURGER});
    EXPECT_EQ(stand().friesFilled, 0);
    EXPECT_EQ(stand().cokesFilled, 0);
    EXPECT_EQ(engine->store().get_int("FrenchfriesServed"), 1);
    EXPECT_FALSE(shown(fries(0)));
}

}  // namespace
}  // namespace sk::test
