// The guided first Italy day, played as a new player plays it: a base from the dough, the
// vegetables and the cheese on it, the base into the oven, the baked pizza to the first customer,
// and the guide's last press that starts the day's clock.
#include "core/Coins.h"
#include "core/UIManager.h"
#include "platform/ui.h"
#include "tests/italy_day/italy_day_fixture.h"

namespace sk::test {
namespace {

using Orders = LevelManager::Orders;

// Walks the guide in its own order, where each touch relies on the state the one before it left:
// base, topping, cheese, oven, customer, coins, then the closing presses.
TEST_F(ItalyDay, GuidedFirstDayFromTheBannerToTheFirstServedCustomer) {
    open_italy(21, false);
    // The instance is tested first because the condition is polled from the first frame on, when
    // the manager may not exist yet.
    ASSERT_TRUE(run_until([] { return Italy_Manager::_instance && Italy_Manager::_instance->clickfirstBase; }, 10));
    EXPECT_FALSE(Italy_Manager::tutorialEnd);
    EXPECT_FALSE(shown("Stand/Meat")) << "level 21 sells no meat";
    EXPECT_FALSE(shown("Stand/MeatSign"));
    EXPECT_FALSE(shown("Stand/CokeCrate")) << "nor cokes";
    EXPECT_TRUE(shown("Stand/StartingText"));
    EXPECT_EQ(engine->store().get_int("ItalyOpen", 0), 1);

    tap("Stand/Dough");
    EXPECT_TRUE(shown("Stand/pizza0"));
    EXPECT_FALSE(shown("Stand/pizza1")) << "one touch, one base";
    drag("Stand/Vegetables", "Stand/pizza0");
    EXPECT_EQ(pizza("Stand/pizza0").myType, Orders::VEG_PIZZA);
    // Cheese takes two touches, first the block and then the base that gets it.
    tap("Stand/CheeseBlock");
    tap("Stand/pizza0");
    EXPECT_TRUE(pizza("Stand/pizza0").cheese);
    EXPECT_TRUE(pizza("Stand/pizza0").tutorialOn);

    // The same two-touch pattern moves the base: pick it, then touch the oven place. The plate's
    // object is hidden and a separate oven object carries on with its type, which is why the type
    // is checked again and the count of filled plates is back at 0.
    tap("Stand/pizza0");
    tap("Stand/ovenPlace0");
    ASSERT_FALSE(shown("Stand/pizza0")) << "the base went into the oven";
    ASSERT_TRUE(shown(oven_pizza(0)));
    EXPECT_EQ(pizza(oven_pizza(0)).myType, Orders::VEG_PIZZA);
    EXPECT_EQ(stand().platesFilledCount, 0);

    // Baking is recognised by the picture changing to the baked one, within 8 seconds.
    ASSERT_TRUE(run_until([&] { return picture_of(oven_pizza(0)) == "Italy/pizza-veg"; }, 8));
    EXPECT_TRUE(pizza(oven_pizza(0)).tutorialPick);
    EXPECT_EQ(label("HUD/UIPanel/Timer/Value"), "02:00") << "the clock waits for the guide";
    ASSERT_TRUE(run_until([&] { return !seated().empty(); }, 10));
    Customer& first = *seated().front();
    EXPECT_EQ(first.myOrder, std::vector<Orders>{Orders::VEG_PIZZA});
    seconds(20);
    EXPECT_FALSE(pizza(oven_pizza(0)).isBurnt) << "under the guide's popup the pizza does not burn";
    // Together with the 20 seconds above this outlasts the customer's whole waiting time, so a
    // full bar can only mean that its patience is held.
    seconds(first.customerWaitingTime);
    EXPECT_FLOAT_EQ(first.patience_left(), 1) << "the guide's customer keeps its patience";

    // Kept before serving, while the customer still has its place; the pile is named after it, so
    // place 2 leaves "coins_2".
    const int place = first.positionTaken;
    tap(oven_pizza(0));
    tap(path_of(first));
    EXPECT_TRUE(first.myOrder.empty());
    EXPECT_FALSE(shown(oven_pizza(0))) << "the oven is free again";
    EXPECT_TRUE(stand().ovenPlaces[0]->available);
    EXPECT_EQ(engine->store().get_int("PizzaServed", 0), 1);
    const std::string pile = "Customers/CoinPiles/coins_" + std::to_string(place);
    ASSERT_TRUE(run_until([&] { return shown(pile); }, 5));
    // A lower bound, so coins paid on top of the perfect price do not fail the test.
    EXPECT_GE(object(pile)->get<Coins>()->myAmount, balance.italy.perfectPizza) << "a baked pizza, served in time";

    // The number of closing presses is left open, but six is the limit, so a guide that never ends
    // fails the check below instead of looping forever. The pause before each press gives the step
    // time to show.
    int presses = 0;
    while (!Italy_Manager::tutorialEnd && presses < 6) {
        seconds(0.6f);
        press_world(kEmptyStreet);
        ++presses;
    }
    EXPECT_TRUE(Italy_Manager::tutorialEnd) << "after " << presses << " presses";
    seconds(2);
    EXPECT_NE(label("HUD/UIPanel/Timer/Value"), "02:00") << "the clock runs";
}

// The guide's last step of the first day speaks about the dustbin just as the first coin pile
// comes: its bubble, and the tap hint on it, keep clear of the coin piles on the counter.
TEST_F(ItalyDay, TheGuidesDustbinBubbleKeepsClearOfTheFirstCoinPile) {
    // The same path as the guided day above, without its checks, up to the moment the first pile
    // appears.
    open_italy(21, false);
    ASSERT_TRUE(run_until([] { return Italy_Manager::_instance && Italy_Manager::_instance->clickfirstBase; }, 10));
    tap("Stand/Dough");
    drag("Stand/Vegetables", "Stand/pizza0");
    tap("Stand/CheeseBlock");
    tap("Stand/pizza0");
    tap("Stand/pizza0");
    tap("Stand/ovenPlace0");
    ASSERT_TRUE(run_until([&] { return picture_of(oven_pizza(0)) == "Italy/pizza-veg"; }, 8));
    ASSERT_TRUE(run_until([&] { return !seated().empty(); }, 10));
    Customer& first = *seated().front();
    const std::string pile = "Customers/CoinPiles/coins_" + std::to_string(first.positionTaken);
    tap(oven_pizza(0));
    tap(path_of(first));
    ASSERT_TRUE(run_until([&] { return shown(pile); }, 5));
    seconds(0.5f);
    // Makes sure the dustbin step is the one being measured; the bubble of another step could
    // stand elsewhere and prove nothing.
    ASSERT_EQ(object("HudWorld/TutorialWorld/Bubble/Message")->get<WorldText>()->text(), "把烧焦的披萨放进垃圾箱!");
    // The sprite's rectangle around its centre: a 4 by 2 sprite at (1, 1) spans x from -1 to 3 and
    // y from 0 to 2.
    const auto box = [&](std::string_view path) {
        const GameObject* o = object(path);
        const SpriteRenderer* s = o->get<SpriteRenderer>();
        const Vec3 c = o->position();
        return Rect{c.x - s->size.x / 2, c.y - s->size.y / 2, c.x + s->size.x / 2, c.y + s->size.y / 2};
    };
    // All five places are checked, not just the one the first customer took, so the result does
    // not depend on where it sat.
    for (int k = 0; k < 5; ++k) {
        const std::string at = "Customers/CoinPiles/coins_" + std::to_string(k);
        SCOPED_TRACE(at);
        const Vec3 c = object(at)->position();
        // A fixed box of 1.1 by 0.7 around the pile's position: a pile at (2, -1) covers x from
        // 1.45 to 2.55 and y from -1.35 to -0.65.
        const Rect coins{c.x - 0.55f, c.y - 0.35f, c.x + 0.55f, c.y + 0.35f};
        EXPECT_FALSE(box("HudWorld/TutorialWorld/Bubble").overlaps(coins)) << "the bubble covers a coin pile";
        // The hint has a sprite of its own and may reach past the bubble's edge, so a clear bubble
        // alone does not settle it.
        EXPECT_FALSE(box("HudWorld/TutorialWorld/Bubble/TapHint").overlaps(coins)) << "the tap hint sits on a pile";
    }
}

}  // namespace
}  // namespace sk::test
