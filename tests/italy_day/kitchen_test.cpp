// The Italy kitchen through the pointer: how many plates, ovens and coke places each equipment
// level opens, toppings and cheese in either order, the oven by tap and by drag, the baking
// thresholds, throwing pizzas away, and the stand's own music.
#include <tuple>

#include "core/UIManager.h"
#include "fx/SceneMusic.h"
#include "platform/ui.h"
#include "tests/italy_day/italy_day_fixture.h"

namespace sk::test {
namespace {

using Orders = LevelManager::Orders;

using ItalyKitchen = ItalyDay;

// The number of places follows 2 * level + 2, so levels 0, 1 and 2 give 2, 4 and 6. Dough, cokes,
// free ovens and locks are all measured against that one figure.
TEST_F(ItalyKitchen, EachEquipmentLevelOpensTwoMorePlatesOvensAndCokePlaces) {
    for (int level : {0, 1, 2}) {
        SCOPED_TRACE("equipment level " + std::to_string(level));
        // gtest has already run SetUp once before the body, so each round first tears that day
        // down and then builds a new one. The TearDown that gtest runs at the end closes the last
        // round. Without this, plates and stored levels would carry over from one equipment level
        // to the next.
        TearDown();
        SetUp();
        set_equipment(level, level, level);
        open_italy(25);
        const int places = 2 * level + 2;
        // Eight taps are more than the six places of the highest level, so the surplus taps show
        // that filling stops at the limit.
        for (int i = 0; i < 8; ++i) tap("Stand/Dough");
        EXPECT_EQ(shown_of("Stand/pizza", 6), places);
        EXPECT_EQ(stand().platesFilledCount, places);
        for (int i = 0; i < 8; ++i) tap("Stand/CokeCrate");
        EXPECT_EQ(shown_of("Stand/Coke", 6), places);
        EXPECT_EQ(stand().cokesFilled, places);
        int freeOvens = 0, locks = 0;
        for (int k = 0; k < 6; ++k) freeOvens += stand().ovenPlaces[static_cast<std::size_t>(k)]->available ? 1 : 0;
        // Counting starts at 2 because the first two ovens are open even at level 0. The locks
        // left are 6 - places: 4, 2 and 0.
        for (int k = 2; k < 6; ++k) locks += shown("Stand/OvenLock" + std::to_string(k)) ? 1 : 0;
        EXPECT_EQ(freeOvens, places);
        EXPECT_EQ(locks, 6 - places);
        EXPECT_EQ(picture_of("Stand/ovenPlace1"), "Italy/oven-hot");
        // This is the last open oven, and the check below looks at the first closed one, so the
        // border is pinned from both sides. At six places there is no closed oven, hence the
        // guard.
        EXPECT_EQ(picture_of("Stand/ovenPlace" + std::to_string(places - 1)), "Italy/oven-hot");
        if (places < 6) {
            EXPECT_EQ(picture_of("Stand/ovenPlace" + std::to_string(places)), "Italy/oven-cold");
        }
    }
}

// Each case finishes one base on plate 0, offers it the other topping, then starts a second base
// on plate 1 to try the same ingredient twice. The case ends with both plates empty, since the
// next one looks for its base on plate 0 again.
TEST_F(ItalyKitchen, ABaseTakesOneToppingAndTheCheeseInEitherOrder) {
    struct Case {
        const char* first;
        const char* second;
        Orders kind;
        const char* refused;  // the other topping, which the base no longer takes
    };
    const Case cases[] = {
        {"Stand/Vegetables", "Stand/CheeseBlock", Orders::VEG_PIZZA, "Stand/Meat"},
        {"Stand/CheeseBlock", "Stand/Vegetables", Orders::VEG_PIZZA, "Stand/Meat"},
        {"Stand/Meat", "Stand/CheeseBlock", Orders::NON_VEG_PIZZA, "Stand/Vegetables"},
        {"Stand/CheeseBlock", "Stand/Meat", Orders::NON_VEG_PIZZA, "Stand/Vegetables"},
    };
    open_italy(25);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        tap("Stand/Dough");
        Pizza& base = pizza("Stand/pizza0");
        tap(c.first);
        tap("Stand/pizza0");
        drag(c.second, "Stand/pizza0");
        EXPECT_EQ(base.myType, c.kind);
        // The vegetable flag is expected for the meat cases too, so it marks a base that has a
        // topping of either kind. The kind itself is in myType.
        EXPECT_TRUE(base.cheese && base.vegetable);
        EXPECT_TRUE(shown("Stand/pizza0/Topping"));
        EXPECT_TRUE(shown("Stand/pizza0/Cheese"));
        EXPECT_EQ(picture_of("Stand/pizza0/Topping"),
                  c.kind == Orders::VEG_PIZZA ? "Italy/topping-veg" : "Italy/topping-meat");
        // The other topping is refused, by drag and by tap, and so is more cheese.
        drag(c.refused, "Stand/pizza0");
        tap(c.refused);
        tap("Stand/pizza0");
        EXPECT_EQ(base.myType, c.kind);
        // A second base for the refusals of a half-made one.
        tap("Stand/Dough");
        // Plate 0 is still taken by the finished base, so the new dough lands on plate 1. The
        // reference is read again after the base is thrown away, which works because the object is
        // switched off and kept.
        Pizza& other = pizza("Stand/pizza1");
        tap(c.first);
        tap("Stand/pizza1");
        // The first ingredient is already on the base. Picking it again and touching the base is
        // the refused move, and the mark has to be looked for before the finger lifts.
        tap(c.first);
        EXPECT_TRUE(error_while_pressed("Stand/pizza1")) << "the same thing twice shows the error mark";
        EXPECT_FALSE(shown("Stand/pizza1/Error")) << "and letting go hides it";
        // Both go to the bin to free the plates for the next case.
        tap("Stand/pizza0");
        tap("Stand/dustbin");
        // The half-made base gets whatever it lacks: vegetables if it began with cheese, otherwise
        // cheese. The first tap on pizza1 puts that on, the second picks up the finished base for
        // the dustbin.
        tap(std::string(c.first) == "Stand/CheeseBlock" ? "Stand/Vegetables" : "Stand/CheeseBlock");
        tap("Stand/pizza1");
        tap("Stand/pizza1");
        tap("Stand/dustbin");
        // A plate still filled here would move the next case's dough off pizza0 and make its
        // failures misleading, so the test stops at once.
        ASSERT_EQ(stand().platesFilledCount, 0);
        EXPECT_FALSE(other.game_object().active_self());
    }
}

// Two bases are made so that one can take oven 1 while the other tries to follow it. The meat and
// vegetable toppings tell them apart: if the second got in, the type in the oven would change.
TEST_F(ItalyKitchen, ABaseGoesIntoAFreeOvenByTapOrByDragAndNeverIntoATakenOne) {
    for (bool byDrag : {false, true}) {
        SCOPED_TRACE(byDrag ? "drag" : "tap");
        TearDown();
        SetUp();
        open_italy(25);
        make_base("Stand/Meat", "Stand/pizza0");
        make_base("Stand/Vegetables", "Stand/pizza1");
        ASSERT_EQ(stand().platesFilledCount, 2);
        if (byDrag) {
            drag("Stand/pizza0", "Stand/ovenPlace1");
        } else {
            tap("Stand/pizza0");
            tap("Stand/ovenPlace1");
        }
        ASSERT_TRUE(shown(oven_pizza(1)));
        EXPECT_EQ(pizza(oven_pizza(1)).myType, Orders::NON_VEG_PIZZA);
        EXPECT_EQ(picture_of(oven_pizza(1) + "/Topping"), "Italy/topping-meat");
        EXPECT_FALSE(shown("Stand/pizza0"));
        // Three records have to agree after the move: the plate is free, the oven is taken, and
        // the filled count has gone from 2 to 1.
        EXPECT_TRUE(stand().pizzaPlates[0]->game_object().get<Availability>()->available);
        EXPECT_FALSE(stand().ovenPlaces[1]->available);
        EXPECT_EQ(stand().platesFilledCount, 1);
        // The taken oven takes no second pizza: the other base stays on its plate.
        if (byDrag) {
            drag("Stand/pizza1", "Stand/ovenPlace1");
        } else {
            tap("Stand/pizza1");
            tap("Stand/ovenPlace1");
        }
        // The second gives a refused drag time to settle before the plate is checked.
        seconds(1);
        EXPECT_TRUE(shown("Stand/pizza1"));
        EXPECT_EQ(pizza(oven_pizza(1)).myType, Orders::NON_VEG_PIZZA);
        EXPECT_EQ(stand().platesFilledCount, 1);
        // An upgrade bought mid-day leaves the busy oven taken.
        stand().RefreshUpgrade();
        // Oven 1 is open at every equipment level, so a refresh that simply marked open ovens as
        // available would free it under the baking pizza. The drag that follows tries the same
        // thing through the pointer.
        EXPECT_FALSE(stand().ovenPlaces[1]->available);
        drag("Stand/pizza1", "Stand/ovenPlace1");
        EXPECT_TRUE(shown("Stand/pizza1"));
    }
}

// The loops step frame by frame on the pizza's own heatingTimer instead of waiting a fixed time,
// which brings the checks within one frame of each threshold. A plain seconds(6) could fall on
// either side of it.
TEST_F(ItalyKitchen, APizzaBakesStrictlyAfterSixSecondsAndBurnsAfterTwelve) {
    open_italy(25);
    make_base("Stand/Vegetables", "Stand/pizza0");
    tap("Stand/pizza0");
    tap("Stand/ovenPlace0");
    Pizza& baking = pizza(oven_pizza(0));
    ASSERT_TRUE(baking.game_object().active_self());
    while (baking.heatingTimer + kFrame <= 6.0f) frames(1);
    // The timer is now the last value not above 6.0, so the pizza must still be raw.
    EXPECT_FALSE(baking.perfect);
    EXPECT_EQ(picture_of(oven_pizza(0)), "Italy/pizza-raw");
    EXPECT_TRUE(shown(oven_pizza(0) + "/Cheese"));
    while (baking.heatingTimer <= 6.0f) frames(1);
    // The loop above stops once the timer has passed 6.0. One more frame lets the flag and the
    // picture follow.
    frames(1);
    EXPECT_TRUE(baking.perfect);
    EXPECT_EQ(picture_of(oven_pizza(0)), "Italy/pizza-veg");
    EXPECT_FALSE(shown(oven_pizza(0) + "/Cheese")) << "the baked picture shows it melted";
    while (baking.heatingTimer + kFrame <= 12.0f) frames(1);
    EXPECT_FALSE(baking.isBurnt);
    while (baking.heatingTimer <= 12.0f) frames(1);
    frames(1);
    EXPECT_TRUE(baking.isBurnt);
    // Burning takes perfect away again, so a burnt pizza never counts as both.
    EXPECT_FALSE(baking.perfect);
    EXPECT_EQ(picture_of(oven_pizza(0)), "Italy/pizza-burnt");
    EXPECT_TRUE(shown(oven_pizza(0) + "/Smoke"));
}

TEST_F(ItalyKitchen, ThrowingAPizzaAwayCostsItsPriceAndNeverTakesTheDayBelowZero) {
    struct Case {
        int coins;
        float secondsInOven;  // 0: thrown from the plate
        int price;
    };
    const int baked = balance.italy.perfectPizza, early = balance.italy.lessBakedPizza;
    const Case cases[] = {{100, 0, early}, {100, 3, early}, {100, 8, baked}, {100, 14, early}, {10, 8, baked}};
    open_italy(25);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.secondsInOven) + " s in the oven, " + std::to_string(c.coins) + " coins");
        UIManager::_instance->totalCoins = c.coins;
        make_base("Stand/Vegetables", "Stand/pizza0");
        std::string what = "Stand/pizza0";
        if (c.secondsInOven > 0) {
            drag("Stand/pizza0", "Stand/ovenPlace0");
            seconds(c.secondsInOven);
            what = oven_pizza(0);
        }
        if (c.secondsInOven >= 10) {
            drag(what, "Stand/dustbin");
        } else {
            tap(what);
            tap("Stand/dustbin");
        }
        const int left = std::max(0, c.coins - c.price);
        EXPECT_EQ(UIManager::_instance->totalCoins, left);
        EXPECT_EQ(label("HUD/UIPanel/Coins/Value"), std::to_string(left));
        // The bin always says what it took: the price, or what was left of the day's coins.
        ASSERT_TRUE(shown("Stand/DustbinText"));
        EXPECT_EQ(object("Stand/DustbinText")->get<WorldText>()->text(), "-" + std::to_string(c.coins - left));
        EXPECT_FALSE(shown(what));
        EXPECT_TRUE(stand().ovenPlaces[0]->available);
        EXPECT_EQ(stand().platesFilledCount, 0);
        seconds(1.5f);
    }
}

}  // namespace
}  // namespace sk::test

namespace sk::test {
namespace {

// A locked plate or oven is the way to the equipment that opens it, once the guide is over.
TEST_F(ItalyKitchen, ALockedPlateOrOvenOpensTheUpgradesHubOnceTheGuideIsOver) {
    // These are the first plate lock and the last oven lock. Each is tapped on two fresh days, one
    // still under the guide and one past it.
    for (const char* lock : {"Stand/PlateLock2", "Stand/OvenLock5"}) {
        SCOPED_TRACE(lock);
        TearDown();
        SetUp();
        open_italy(21, false);
        seconds(3);
        // Without this check a guide that had already run out would make the refusal below
        // meaningless.
        ASSERT_FALSE(Italy_Manager::tutorialEnd);
        tap(lock);
        frames(2);
        // The panel may be missing or just inactive while it is closed, and both count as closed,
        // so the pointer is tested before it is used.
        const GameObject* hub = find_target(*engine, "HUD/UpgradePanel").object;
        EXPECT_FALSE(hub && hub->active_in_hierarchy()) << "the guided start holds the day";
        TearDown();
        SetUp();
        open_italy(25);
        tap(lock);
        frames(2);
        EXPECT_TRUE(shown("HUD/UpgradePanel"));
    }
}

// Both sources must be playing at the same time: the stand's tune is laid over the street sound
// and doesn't replace it.
TEST_F(ItalyKitchen, PlaysItsOwnTuneOverTheStreet) {
    set_equipment(0, 0, 0);
    open_italy(22);
    const SceneMusic* music = SceneMusic::instance.get();
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(music->tune && music->street);
    EXPECT_EQ(music->tune->clip, "tune_italy");
    EXPECT_TRUE(music->tune->is_playing());
    EXPECT_TRUE(music->street->is_playing());
}

// A base carried quickly from the first plate to the first oven crosses two other ovens; it lands
// in the oven under the finger when it lifts, however soon after the finger got there (the
// overlap tests run only 50 times a second).
TEST_F(ItalyKitchen, AQuickDragLandsInTheOvenUnderTheFinger) {
    for (const int liftAfterFrames : {0, 1, 2, 6}) {
        SCOPED_TRACE("lifted " + std::to_string(liftAfterFrames) + " frames after reaching the oven");
        TearDown();
        SetUp();
        set_equipment(0, 0, 2);
        open_italy(25);
        make_base("Stand/Vegetables", "Stand/pizza0");
        const auto at = [&](std::string_view path) { return touch_point(*engine, *object(path)); };
        const Vec2 start = at("Stand/pizza0"), end = at("Stand/ovenPlace0");
        engine->push_event({PlatformEvent::Kind::PointerDown, start.x, start.y});
        frames(2);
        for (const char* crossed : {"Stand/ovenPlace4", "Stand/ovenPlace2"}) {
            const Vec2 p = at(crossed);
            engine->push_event({PlatformEvent::Kind::PointerMove, p.x, p.y});
            frames(3);
        }
        engine->push_event({PlatformEvent::Kind::PointerMove, end.x, end.y});
        frames(liftAfterFrames);
        engine->push_event({PlatformEvent::Kind::PointerUp, end.x, end.y});
        frames(3);
        EXPECT_TRUE(shown(oven_pizza(0))) << "not in the oven under the finger";
        EXPECT_FALSE(shown(oven_pizza(2)) || shown(oven_pizza(4))) << "in an oven it only crossed";
        EXPECT_EQ(stand().platesFilledCount, 0);
    }
}

// The coke corner shows what the day has: no places at all on the days that sell no coke, and
// padlocks on the places the equipment does not pay for yet.
TEST_F(ItalyKitchen, TheCokePlacesShowOnlyOnCokeDaysAndTheLockedOnesCarryPadlocks) {
    struct Case {
        int level, equipment;
        int places, locks;
    };
    for (const Case& c : {Case{21, 0, 0, 0}, Case{22, 2, 0, 0}, Case{23, 0, 6, 4}, Case{24, 1, 6, 2}, Case{26, 2, 6, 0}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", coke equipment " + std::to_string(c.equipment));
        TearDown();
        SetUp();
        set_equipment(0, c.equipment, 0);
        open_italy(c.level, false);  // the stand is laid out as the day opens, guide or not
        int places = 0, locks = 0;
        for (int k = 0; k < 6; ++k) places += shown("Stand/CokePlace" + std::to_string(k)) ? 1 : 0;
        for (int k = 2; k < 6; ++k) locks += shown("Stand/CokeLock" + std::to_string(k)) ? 1 : 0;
        EXPECT_EQ(places, c.places);
        EXPECT_EQ(locks, c.locks);
    }
}

}  // namespace
}  // namespace sk::test
