// The two guided China days, played through the pointer from the banner to the first served
// customer: level 11 puts out a plate, cooks noodles and vegetables and ladles them onto it;
// level 13 puts out a bowl, fills a pot with soup vegetables and ladles soup into the bowl. The
// guide's last presses start the day's clock.
#include "core/Coins.h"
#include "tests/china_day/china_day_fixture.h"

namespace sk::test {
namespace {

// Both helpers lean on the guide's own state: the customer it holds in `firstCustomer`, and
// `tutorialEnd`, which it sets once its last message has been pressed away. The tests open levels
// with `open_level`, because `open_day` would wait for that same flag before any step had been
// played.
class ChinaGuidedStart : public ChinaDay {
protected:
    // Waits for the first customer; it is the guide's, and wants `kind`.
    Customer& first_customer(Orders kind) {
        EXPECT_TRUE(run_until([&] { return !seated().empty(); }, 10));
        Customer* first = seated().empty() ? nullptr : seated().front();
        EXPECT_NE(first, nullptr);
        // The guide must be tracking the very customer at the counter, not merely one with the
        // same order.
        EXPECT_EQ(stand().firstCustomer.get(), first);
        EXPECT_EQ(first->myOrder, std::vector<Orders>{kind});
        return *first;
    }
    // Presses on the empty street until the guide lets the day start.
    int press_until_the_day_starts() {
        // Returns how many presses were needed: 0 if the day had already started. The limit of 6
        // keeps a stuck guide from looping for ever, so callers check `tutorialEnd` as well as the
        // count.
        int presses = 0;
        for (; !China_Manager::tutorialEnd && presses < 6; ++presses) {
            seconds(0.6f);
            press_world(kEmptyStreet);
        }
        return presses;
    }
};

TEST_F(ChinaGuidedStart, Level11FromThePlateStackToTheFirstCustomersNoodles) {
    open_level(11);
    ASSERT_TRUE(run_until([&] { return stand().clickPlateTut; }, 10));
    EXPECT_EQ(bubble(), "轻敲放盘子。");
    EXPECT_FALSE(shown("Stand/SoupVeg")) << "no soup before level 13";
    EXPECT_FALSE(shown("Stand/BowlStack"));
    EXPECT_FALSE(shown(pot(0)));
    // Under the guide only the step's own thing takes a touch.
    tap("Stand/RawNoodles");
    // The plate step is still open here, so the tap on the noodles must leave no pick behind.
    EXPECT_FALSE(stand().clickedNoodlesToCook);

    tap("Stand/PlateStack");
    EXPECT_TRUE(shown(plate(0)));
    EXPECT_EQ(bubble(), "点击或拖动面条到锅里。");
    // Noodles go in by two taps and vegetables by a drag, so one run covers both ways of moving an
    // ingredient.
    tap("Stand/RawNoodles");
    tap(pan(0));
    EXPECT_EQ(bubble(), "将煮好的汤乘入碗中。");
    drag("Stand/NoodleVeg", pan(0));
    EXPECT_EQ(bubble(), "等面条煮熟");
    EXPECT_EQ(label("HUD/UIPanel/Timer/Value"), "02:00") << "the clock waits for the guide";
    tap(pan(0));
    EXPECT_FALSE(stand().clickedPan) << "the pan waits until it is done";

    // Noodles are done just after 6 seconds of heating, so 8 seconds leaves a margin, and the pan
    // is emptied long before it burns at 18.
    ASSERT_TRUE(run_until([&] { return bubble() == "在盘子上敲击或拖拽面条。"; }, 8));
    tap(pan(0));
    tap(plate(0));
    ASSERT_TRUE(shown(plate(0) + "/Noodles"));
    EXPECT_TRUE(item(plate(0)).perfect);
    EXPECT_EQ(bubble(), "给客户。");

    Customer& first = first_customer(Orders::NOODLES);
    // Five seconds beyond the customer's whole patience: an ordinary customer would have none
    // left, while this one must still show the full fraction, 1.
    seconds(first.customerWaitingTime + 5);
    EXPECT_FLOAT_EQ(first.patience_left(), 1) << "the guide's customer keeps its patience";
    const int servedBefore = engine->store().get_int("NoodlesServed", 0);
    // The path is built while the customer is still seated, since `positionTaken` is negative for
    // one without a place. Place 0 gives `coins_0`.
    const std::string pile = "Customers/CoinPiles/coins_" + std::to_string(first.positionTaken);
    tap(plate(0));
    tap(path_of(first));
    EXPECT_TRUE(first.myOrder.empty());
    EXPECT_FALSE(shown(plate(0))) << "the plate went with the customer";
    EXPECT_EQ(stand().platesFilledCount, 0);
    EXPECT_EQ(engine->store().get_int("NoodlesServed", 0), servedBefore + 1);
    ASSERT_TRUE(run_until([&] { return shown(pile); }, 5));
    // The price is a lower bound, so a larger payment passes too.
    EXPECT_GE(object(pile)->get<Coins>()->myAmount, balance.china.perfectNoodlesPrice) << "perfect noodles, in time";
    EXPECT_EQ(bubble(), "把烧焦的面条放在垃圾桶里!");

    seconds(0.6f);
    press_world(kEmptyStreet);
    EXPECT_EQ(bubble(), "一口锅可以装两碗面!");
    // One message was already pressed away above, so at most two presses remain. Zero would pass
    // as well, hence the separate check of the flag.
    EXPECT_LE(press_until_the_day_starts(), 2);
    ASSERT_TRUE(China_Manager::tutorialEnd);
    seconds(2);
    EXPECT_NE(label("HUD/UIPanel/Timer/Value"), "02:00") << "the clock runs";
}

TEST_F(ChinaGuidedStart, Level13FromTheBowlStackToTheFirstCustomersSoup) {
    open_level(13);
    ASSERT_TRUE(run_until([&] { return stand().clickBowlTut; }, 10));
    EXPECT_EQ(bubble(), "点击碗，然后放到托盘上。");
    EXPECT_TRUE(shown(pot(0)));
    EXPECT_FALSE(shown(pot(1))) << "one pot at equipment level 0";

    tap("Stand/BowlStack");
    ASSERT_TRUE(shown(bowl(0)));
    EXPECT_EQ(bubble(), "将原料敲入汤锅。");
    fill_pot(0);
    // Unlike a pan, the pot has no cooking wait: one load of vegetables gives two servings, and
    // the drag below leaves one.
    EXPECT_EQ(utensil(pot(0)).noOfServingsAvailable, 2) << "a pot is ready at once";
    EXPECT_TRUE(shown(pot(0) + "/Soup"));
    EXPECT_EQ(bubble(), "轻敲或拖拽这个到汤碗里。");
    drag(pot(0), bowl(0));
    ASSERT_TRUE(shown(bowl(0) + "/Soup"));
    EXPECT_EQ(item(bowl(0)).myType, Orders::SOUP);
    EXPECT_EQ(utensil(pot(0)).noOfServingsAvailable, 1);
    EXPECT_EQ(bubble(), "给客户。");

    Customer& first = first_customer(Orders::SOUP);
    const std::string pile = "Customers/CoinPiles/coins_" + std::to_string(first.positionTaken);
    // Served by drag here, where level 11 serves by two taps.
    drag(bowl(0), path_of(first));
    EXPECT_TRUE(first.myOrder.empty());
    EXPECT_TRUE(first.perfect) << "soup on its own needs no cooking: served, it is perfect";
    ASSERT_TRUE(run_until([&] { return shown(pile); }, 5));
    EXPECT_GE(object(pile)->get<Coins>()->myAmount, balance.china.soupPrice);
    EXPECT_EQ(stand().bowlsFilled, 0);
    EXPECT_EQ(bubble(), "一份汤可以装满两个汤碗!");
    EXPECT_EQ(press_until_the_day_starts(), 1);
    EXPECT_TRUE(China_Manager::tutorialEnd);
}

TEST_F(ChinaGuidedStart, WithMorePansTheGuideWaitsForThePanThePlayerFilled) {
    // Set before the level opens, so the stand is built with it and needs no `RefreshUpgrade`.
    // Level 2 gives three pans, which makes `pan(2)` the last of them.
    own_equipment(2);
    open_level(11);
    ASSERT_TRUE(run_until([&] { return stand().clickPlateTut; }, 10));
    tap("Stand/PlateStack");
    tap("Stand/RawNoodles");
    // The first pan stays empty on purpose: a guide that watched only `pan(0)` would never reach
    // the ladling message.
    tap(pan(2));
    tap("Stand/NoodleVeg");
    tap(pan(2));
    EXPECT_EQ(utensil(pan(2)).noOfServingsAvailable, 2);
    ASSERT_TRUE(run_until([&] { return bubble() == "在盘子上敲击或拖拽面条。"; }, 8))
        << "the guide would wait for ever on an empty first pan; it says " << bubble();
    tap(pan(2));
    tap(plate(0));
    EXPECT_TRUE(shown(plate(0) + "/Noodles"));
}

}  // namespace
}  // namespace sk::test
