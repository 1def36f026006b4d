// Serving at the Italy counter through the pointer: the fridge (only once bought, only from the
// third Italy day) and its chilled cokes, pizzas of the right and the other kind, and burnt pizzas,
// which no customer takes.
#include "core/Coins.h"
#include "core/UIManager.h"
#include "tests/italy_day/italy_day_fixture.h"

namespace sk::test {
namespace {

using Orders = LevelManager::Orders;

// Adds the two things these tests keep needing: a customer with a suitable order, found by letting
// the day run, and a pizza of a known baking time. Both work through the pointer and the running
// clock, so each use moves the day on.
class ItalyServing : public ItalyDay {
protected:
    // A seated customer whose order has `n` entries, one of them `kind`.
    Customer* wait_for_order(Orders kind, std::size_t n, float limit = 90) {
        Customer* found = nullptr;
        run_until(
            [&] {
                // The loop doesn't stop at a match, so with several suitable customers the last
                // one seated in the list is returned.
                for (Customer* c : seated())
                    if (c->myOrder.size() == n && c->holds(kind)) found = c;
                pick_up_coins();
                return found != nullptr;
            },
            limit);
        // Null when nobody suitable came within the limit, so callers must check before using it.
        return found;
    }
    void pick_up_coins() {
        for (int p = 0; p < 5; ++p) {
            const std::string pile = "Customers/CoinPiles/coins_" + std::to_string(p);
            // The lookup comes first because a place may have no pile object at all.
            if (engine->find(pile) && shown(pile)) tap(pile);
        }
    }
    // A pizza of `topping` baked in oven 0 for `s` seconds.
    void bake(std::string_view topping, float s) {
        // The paths are fixed, so plate 0 and oven 0 must both be free when this is called. An
        // earlier pizza has to be served or thrown away first.
        make_base(topping, "Stand/pizza0");
        drag("Stand/pizza0", "Stand/ovenPlace0");
        seconds(s);
    }
};

// The four cases separate the two conditions: level 25 without buying and level 22 with it both
// give no fridge, while levels 23 and 28 with it do.
TEST_F(ItalyServing, TheFridgeWorksOnceBoughtAndFromTheThirdItalyDay) {
    struct Case {
        bool bought;
        int level;
        bool fridge;
    };
    for (const Case& c : {Case{false, 25, false}, Case{true, 22, false}, Case{true, 23, true}, Case{true, 28, true}}) {
        SCOPED_TRACE((c.bought ? "bought, level " : "not bought, level ") + std::to_string(c.level));
        TearDown();
        SetUp();
        set_equipment(0, 0, 0);
        if (c.bought) engine->store().set_int("Fridge", 1);
        open_italy(c.level);
        EXPECT_EQ(shown("Stand/Fridge"), c.fridge);
        EXPECT_EQ(stand().hasFridge, c.fridge);
        if (c.level < 23) {
            EXPECT_FALSE(shown("Stand/CokeCrate")) << "no cokes before the third day";
            continue;
        }
        tap("Stand/CokeCrate");
        if (!c.fridge) {
            EXPECT_TRUE(shown("Stand/Coke0")) << "without a fridge the crate fills the counter";
            EXPECT_EQ(picture_of("Stand/Coke0"), "Italy/coke");
            continue;
        }
        EXPECT_FALSE(shown("Stand/Coke0")) << "with the fridge the crate fills the fridge";
        EXPECT_TRUE(shown("Stand/Fridge/FridgeBottle0"));
        tap("Stand/CokeCrate");
        tap("Stand/CokeCrate");
        // Three taps on the crate at equipment level 0, which has two coke places, leave two
        // bottles.
        EXPECT_EQ(stand().fridgeFilledCount, 2) << "as many as the coke places";
        EXPECT_EQ(shown_of("Stand/Fridge/FridgeBottle", 6), 2);
        tap("Stand/Fridge");
        EXPECT_TRUE(shown("Stand/Coke0"));
        EXPECT_EQ(picture_of("Stand/Coke0"), "Italy/coke-chilled");
        EXPECT_EQ(stand().fridgeFilledCount, 1);
        EXPECT_EQ(shown_of("Stand/Fridge/FridgeBottle", 6), 1);
        // One bottle is left for two taps. The first brings it out as the second coke on the
        // counter, and the next finds the fridge empty, so the count stays at 0.
        tap("Stand/Fridge");
        tap("Stand/Fridge");
        EXPECT_EQ(stand().cokesFilled, 2);
        EXPECT_EQ(stand().fridgeFilledCount, 0) << "never below empty";
    }
}

TEST_F(ItalyServing, AChilledCokePaysFifteenMoreThanAPlainOne) {
    for (bool chilled : {false, true}) {
        SCOPED_TRACE(chilled ? "chilled" : "plain");
        TearDown();
        SetUp();
        set_equipment(0, 0, 0);
        if (chilled) engine->store().set_int("Fridge", 1);
        open_italy(24);
        tap("Stand/CokeCrate");
        if (chilled) tap("Stand/Fridge");
        ASSERT_TRUE(shown("Stand/Coke0"));
        // An order of two entries keeps the customer at the counter once the coke is handed over,
        // so the pointer can still be read afterwards.
        Customer* c = wait_for_order(Orders::ITALY_COKE, 2);
        ASSERT_NE(c, nullptr);
        const int before = c->coinsSpent;
        drag("Stand/Coke0", path_of(*c));
        EXPECT_FALSE(c->holds(Orders::ITALY_COKE));
        // Compared as a difference, so anything already in coinsSpent drops out. The plain round
        // adds cokePrice, the chilled one cokePrice + 15.
        EXPECT_EQ(c->coinsSpent - before, balance.italy.cokePrice + (chilled ? 15 : 0));
        EXPECT_FALSE(shown("Stand/Coke0"));
        EXPECT_EQ(stand().cokesFilled, 0);
    }
}

TEST_F(ItalyServing, APizzaCustomerTakesEitherKindButPaysHalfForTheOtherAndNeverTakesABurntOne) {
    set_equipment(0, 0, 0);
    open_italy(23);
    Customer* c = wait_for_order(Orders::ITALY_COKE, 2);
    ASSERT_NE(c, nullptr);
    // The order holds a coke and one pizza, and this field gives the pizza's kind. The test bakes
    // the right or the other kind from it, whichever pizza the customer happens to want.
    const Orders wanted = c->iHaveAMultipleTypeOrder;
    const bool veg = wanted == Orders::VEG_PIZZA;

    // Burnt: refused by tap (it stays picked) and by drag; it goes to the dustbin instead.
    bake(veg ? "Stand/Vegetables" : "Stand/Meat", 13);
    ASSERT_TRUE(pizza(oven_pizza(0)).isBurnt);
    tap(oven_pizza(0));
    tap(path_of(*c));
    EXPECT_TRUE(c->holds(wanted));
    // A refusal doesn't drop the selection, while a successful serving clears it, as the last line
    // of this test checks.
    EXPECT_TRUE(stand().clickedOvenPizza) << "the burnt pizza stays picked";
    drag(oven_pizza(0), path_of(*c));
    seconds(0.5f);
    EXPECT_TRUE(c->holds(wanted));
    EXPECT_TRUE(shown(oven_pizza(0)));
    // Throwing the burnt pizza away frees oven 0, which the next bake needs.
    tap(oven_pizza(0));
    tap("Stand/dustbin");
    EXPECT_FALSE(shown(oven_pizza(0)));

    // The other kind, baked: taken at half price; the customer stays for the coke, with 30 s back.
    c->myWaitingTime = 40;
    const int before = c->coinsSpent;
    bake(veg ? "Stand/Meat" : "Stand/Vegetables", 7);
    ASSERT_TRUE(pizza(oven_pizza(0)).perfect);
    tap(oven_pizza(0));
    tap(path_of(*c));
    EXPECT_FALSE(c->holds(wanted));
    EXPECT_EQ(c->coinsSpent - before, balance.italy.perfectPizza / 2);
    EXPECT_TRUE(c->orderPlaced) << "still waiting for the coke";
    // The waiting time counts upwards and serving takes 30 off it. From 40 that is 40 - 30 + 7 s
    // of baking + about 0.5 s of touches = 17.5, and the tolerance covers the frames that the
    // touches take.
    EXPECT_NEAR(c->myWaitingTime, 40 - 30 + 7 + 0.5f, 1.5f);
    EXPECT_FALSE(shown(oven_pizza(0)));
    EXPECT_TRUE(stand().ovenPlaces[0]->available);
    EXPECT_FALSE(stand().clickedOvenPizza);
}

}  // namespace
}  // namespace sk::test

namespace sk::test {
namespace {

// Bought in the shop during the day, the fridge stands on the counter when the shop closes.
TEST_F(ItalyServing, AFridgeBoughtDuringTheDayWorksAtOnce) {
    set_equipment(0, 0, 0);
    open_italy(25);
    tap("Stand/CokeCrate");
    ASSERT_TRUE(shown("Stand/Coke0"));
    engine->store().set_int("Fridge", 1);
    // Storing the key alone isn't taken as enough: the refresh is the call after which the fridge
    // is expected on the counter.
    stand().RefreshUpgrade();
    EXPECT_TRUE(shown("Stand/Fridge"));
    EXPECT_TRUE(shown("Stand/Coke0")) << "the plain coke already out stays";
    tap("Stand/CokeCrate");
    EXPECT_TRUE(shown("Stand/Fridge/FridgeBottle0")) << "the crate now fills the fridge";
    EXPECT_FALSE(shown("Stand/Coke1"));
    tap("Stand/Fridge");
    // The plain coke still holds place 0, so the chilled one goes to place 1 and the two kinds
    // stand side by side.
    EXPECT_EQ(picture_of("Stand/Coke1"), "Italy/coke-chilled");
    stand().RefreshUpgrade();
    EXPECT_EQ(stand().cokesFilled, 2);
    // Both counter places are full now, yet the crate can still put a bottle into the fridge. The
    // refresh after it must leave that count at 1, not start again from 0.
    tap("Stand/CokeCrate");
    EXPECT_EQ(stand().fridgeFilledCount, 1) << "another shop visit keeps the fridge's bottles";
    stand().RefreshUpgrade();
    EXPECT_EQ(stand().fridgeFilledCount, 1);
    EXPECT_TRUE(shown("Stand/Fridge/FridgeBottle0"));
}

// Collecting a coin pile forgets the picked pizza, and its highlight goes with it: the pizza never
// looks held when the next tap on a customer would serve nothing.
TEST_F(ItalyServing, ACollectedCoinPileLeavesNoPizzaLookingPicked) {
    set_equipment(0, 0, 0);
    open_italy(25);
    bake("Stand/Vegetables", 7);
    tap(oven_pizza(0));
    const Pizza& picked = pizza(oven_pizza(0));
    ASSERT_TRUE(stand().clickedOvenPizza);
    ASSERT_TRUE(picked.mySelection->active_self());
    Coins& coins = *object("Customers/CoinPiles/coins_4")->get<Coins>();
    coins.myAmount = 10;
    coins.game_object().set_active(true);
    tap("Customers/CoinPiles/coins_4");
    EXPECT_FALSE(stand().clickedOvenPizza);
    EXPECT_FALSE(picked.iAmSelected);
    EXPECT_FALSE(picked.mySelection->active_self()) << "the pizza looks picked but is not";
}

}  // namespace
}  // namespace sk::test
