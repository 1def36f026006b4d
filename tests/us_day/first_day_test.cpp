// The guided first day, played as a new player plays it: a bun from the box, a sausage on the
// grill until it is done, the sausage into the bun, the hot dog to the first customer, the coins
// into the HUD, and the guide's last steps that start the day's clock.
#include "core/Coins.h"
#include "core/UIManager.h"
#include "kitchen/us/US_Manager.h"
#include "platform/store/pref_store.h"
#include "tests/us_day/us_day_fixture.h"

namespace sk::test {
namespace {

using Orders = LevelManager::Orders;

TEST_F(UsDay, FirstDayServesAPerfectHotDogFromTheBunBoxToTheFirstCustomer) {
    open_level(1);
    // The day-start banner types the target and hands over to the guide; the clock waits.
    ASSERT_TRUE(run_until([] { return US_Manager::_instance && US_Manager::_instance->clickfirstBun; }, 10));
    EXPECT_FALSE(US_Manager::tutorialEnd);
    EXPECT_FALSE(shown("Stand/hotdog0"));

    tap("Stand/BunBox");
    EXPECT_TRUE(shown("Stand/hotdog0"));
    EXPECT_EQ(picture_of("Stand/hotdog0"), "US/bun-empty");
    EXPECT_FALSE(shown("Stand/hotdog1")) << "one touch, one bun";

    tap("Stand/SausageBox");
    ASSERT_TRUE(shown("Stand/Sausage0"));
    EXPECT_EQ(picture_of("Stand/Sausage0"), "US/sausage-raw");
    ASSERT_TRUE(run_until([&] { return picture_of("Stand/Sausage0") == "US/sausage-perfect"; }, 15));
    EXPECT_EQ(label("HUD/UIPanel/Timer/Value"), "02:00") << "the clock waits for the guide";
    tap("Stand/Sausage0");
    tap("Stand/hotdog0");
    EXPECT_FALSE(shown("Stand/Sausage0"));
    EXPECT_EQ(picture_of("Stand/hotdog0"), "US/bun-perfect");

    // The first customer comes to the counter meanwhile; it wants a plain hot dog.
    ASSERT_TRUE(run_until([&] { return !seated().empty(); }, 10));
    const std::vector<Customer*> waiting = seated();
    ASSERT_EQ(waiting.size(), 1u);
    Customer& first = *waiting.front();
    EXPECT_EQ(first.myOrder, std::vector<Orders>{Orders::HOTDOG});
    EXPECT_EQ(US_Manager::_instance->firstCustomer.get(), &first);
    const int place = first.positionTaken;

    tap("Stand/hotdog0");
    tap(path_of(first));
    EXPECT_TRUE(first.myOrder.empty());
    EXPECT_FALSE(shown("Stand/hotdog0")) << "the plate is free again";
    EXPECT_EQ(engine->store().get_int("hotdogServed", 0), 1);

    // It walks off and leaves its coins on the counter in front of its place.
    const std::string pile = "Customers/CoinPiles/coins_" + std::to_string(place);
    ASSERT_TRUE(run_until([&] { return shown(pile); }, 5));
    const Coins& coins = *object(pile)->get<Coins>();
    EXPECT_GE(coins.myAmount, balance.us.perfectHotDog) << "a perfect hot dog, served in time";
    const int bonus = UIManager::_instance->Bonus_coin;
    EXPECT_EQ(bonus, 0) << "the first table cover gives no bonus";
    const int earned = coins.myAmount + bonus;

    // They fly to the coin counter at the top of the screen, which then counts up to them.
    const Vec3 counter = engine->camera().screen_to_world(touch_point(*engine, *object("HUD/UIPanel/Coins/Icon")));
    tap(pile);
    Vec3 last = object(pile)->position();
    ASSERT_TRUE(run_until(
        [&] {
            if (shown(pile)) last = object(pile)->position();
            return !shown(pile);
        },
        5));
    EXPECT_LT((last - counter).xy().length(), 1.5f) << "the coins ended at " << last.x << ", " << last.y;
    ASSERT_TRUE(run_until([&] { return label("HUD/UIPanel/Coins/Value") == std::to_string(earned); }, 5));
    EXPECT_EQ(UIManager::_instance->totalCoins, earned);

    // The guide explains the coins, the gold bars and the dustbin; the last press starts the day.
    int presses = 0;
    while (!US_Manager::tutorialEnd && presses < 8) {
        seconds(0.6f);
        press_world(kEmptyStreet);
        ++presses;
    }
    EXPECT_TRUE(US_Manager::tutorialEnd) << "after " << presses << " presses";
    EXPECT_LE(presses, 6);
    seconds(2);
    EXPECT_NE(label("HUD/UIPanel/Timer/Value"), "02:00") << "the clock runs";
    EXPECT_EQ(UIManager::_instance->totalCoins, earned);
}

}  // namespace
}  // namespace sk::test
