// The coke order, end to end as the player does it: a bottle out of the crate, the bottle to the
// customer who asked for one, the rest of the order, the coins on the counter and into the HUD.
#include <algorithm>

#include "core/CustomerHandler.h"
#include "tests/us_day/us_day_player.h"

namespace sk::test {
namespace {

TEST_F(UsDayPlayed, ACokeFromTheCrateReachesTheCustomerWhoOrderedIt) {
    open_level(3);  // cokes are sold from the third day
    start_the_day();
    Customer* buyer = nullptr;
    ASSERT_TRUE(run_until(
        [&] {
            for (Customer* c : seated())
                if (c->holds(Orders::COKE)) buyer = c;
            return buyer != nullptr;
        },
        60));
    const int place = buyer->positionTaken;
    const int spentBefore = buyer->coinsSpent;
    const std::size_t kindsBefore = buyer->myOrder.size();
    const US_Manager& stand = *US_Manager::_instance;

    tap("Stand/CokeCrate");
    ASSERT_TRUE(shown("Stand/Coke0")) << "the first bottle goes to the first coke place";
    EXPECT_EQ(stand.cokesFilled, 1);
    tap("Stand/Coke0");
    EXPECT_TRUE(stand.clickedCoke);
    tap(path_of(*buyer));

    EXPECT_FALSE(buyer->holds(Orders::COKE));
    EXPECT_EQ(buyer->myOrder.size(), kindsBefore - 1);
    EXPECT_EQ(buyer->coinsSpent, spentBefore + balance.us.cokePrice);
    EXPECT_FALSE(shown("Stand/Coke0"));
    EXPECT_EQ(stand.cokesFilled, 0) << "the bottle freed its place";
    EXPECT_FALSE(stand.clickedCoke);
    EXPECT_EQ(engine->store().get_int("CokesServed", 0), 1);

    // A hot dog may be left on the order; the player makes it, and the customer pays.
    const int before = UIManager::_instance->totalCoins;
    ASSERT_TRUE(run_until(
        [&] {
            if (!buyer->myOrder.empty()) {
                tend_grills();
                serve_someone(buyer);
                restock();
                seconds(0.25f);
            }
            return buyer->myOrder.empty();
        },
        40));
    ASSERT_TRUE(run_until([&] { return shown(pile(place)); }, 5));
    const Coins& coins = *object(pile(place))->get<Coins>();
    EXPECT_GE(coins.myAmount, 0) << "a pile never pays less than nothing";
    const int earned = coins.myAmount + UIManager::_instance->Bonus_coin;
    tap(pile(place));
    EXPECT_EQ(UIManager::_instance->totalCoins, before + earned);
    ASSERT_TRUE(run_until([&] { return label("HUD/UIPanel/Coins/Value") == std::to_string(before + earned); }, 5));
    EXPECT_TRUE(std::find(CustomerHandler::_instance->availablePositions.begin(),
                          CustomerHandler::_instance->availablePositions.end(),
                          place) != CustomerHandler::_instance->availablePositions.end())
        << "the place is free for the next customer";
}

}  // namespace
}  // namespace sk::test
