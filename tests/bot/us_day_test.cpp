// The bot at the US stand: it plays whole days through the pointer, takes sausages off only when
// they look perfect, serves the least patient customer first, throws burnt sausages away,
// catches customers who walk off without paying, and uses the special items it owns.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/Coins.h"
#include "core/Thief.h"
#include "core/progress/ScrambledCounter.h"
#include "kitchen/MakeTikki.h"
#include "platform/sprite_renderer.h"
#include "specials/Radio.h"
#include "tests/bot/us_day_fixture.h"

namespace sk::test {
namespace {

TEST_F(UsDayTest, PlaysTheGuidedFirstDayToItsEndAtAPersonsPace) {
    start(1);
    const DayReport day = play_day();
    ASSERT_TRUE(day.ended);
    EXPECT_GE(day.earned, day.target);
    // Everyone who came is served, save one still at the counter when the day ends.
    EXPECT_GE(day.served, customers_came() - 1);
    EXPECT_EQ(day.perfect, day.served);  // level 1 has plain hot dogs only: each one can be perfect
    EXPECT_LE(busiest_second(), 3);
}

class UsLevelTest : public UsDayTest, public ::testing::WithParamInterface<int> {};

TEST_P(UsLevelTest, EarnsTheLevelsTargetServingMostCustomersPerfectly) {
    start(GetParam(), 7);
    const DayReport day = play_day();
    ASSERT_TRUE(day.ended);
    EXPECT_GE(day.earned, day.target);
    EXPECT_GE(day.served, customers_came() - 1);
    EXPECT_GE(day.perfect * 10, day.served * 8);
    EXPECT_LE(busiest_second(), 3);
}

INSTANTIATE_TEST_SUITE_P(Levels, UsLevelTest, ::testing::Values(2, 5, 9));

TEST_F(UsDayTest, TakesSausagesOffTheGrillOnlyWhenTheyLookPerfect) {
    start(3, 11);
    open_level();
    // Every bun that gets its sausage shows it: the perfect picture or the other one.
    std::vector<SpriteRenderer*> buns;
    for (int k = 0; k < 6; ++k) buns.push_back(engine->find("Stand/hotdog" + std::to_string(k))->get<SpriteRenderer>());
    std::vector<std::string> before(buns.size());
    int perfect = 0, early = 0;
    for (int f = 0; f < 100 * 120; ++f) {
        frame();
        for (std::size_t k = 0; k < buns.size(); ++k) {
            const bool shown = buns[k]->game_object().active_in_hierarchy();
            const std::string now = shown ? buns[k]->picture_name() : "";
            if (before[k] == "US/bun-empty" && now == "US/bun-perfect") ++perfect;
            if (before[k] == "US/bun-empty" && now == "US/bun-sausage") ++early;
            before[k] = now;
        }
    }
    EXPECT_GE(perfect, 10);
    EXPECT_EQ(early, 0);
}

TEST_F(UsDayTest, ServesTheCustomerWithTheLeastPatienceFirst) {
    start(1, 3);
    open_level();
    ASSERT_TRUE(run_until([&] { return day_running(); }, 120));
    // The bot steps away while the counter fills up, then comes back to three waiting customers
    // of whom the last to arrive is about to give up.
    step_away();
    ASSERT_TRUE(run_until([&] { return seated().size() >= 3; }, 60, false));
    std::vector<Customer*> waiting = seated();
    Customer* hurried = *std::min_element(waiting.begin(), waiting.end(), [](Customer* a, Customer* b) {
        return a->myWaitingTime < b->myWaitingTime;  // the newest
    });
    hurried->myWaitingTime = hurried->customerWaitingTime * 0.6f;
    for (Customer* c : waiting)
        if (c != hurried) c->myWaitingTime = std::min(c->myWaitingTime, c->customerWaitingTime * 0.3f);
    bot = std::make_unique<BotPlayer>();
    Customer* first = nullptr;
    ASSERT_TRUE(run_until(
        [&] {
            for (Customer* c : waiting)
                if (c->myOrder.empty() && !first) first = c;
            return first != nullptr;
        },
        30));
    EXPECT_EQ(first, hurried);
}

TEST_F(UsDayTest, ThrowsABurntSausageIntoTheBin) {
    start(3, 5);
    open_level();
    ASSERT_TRUE(run_until([&] { return day_running() && coins() >= 20; }, 120));
    // A sausage left too long: the test lets one burn.
    MakeTikki* burnt = nullptr;
    ASSERT_TRUE(run_until(
        [&] {
            for (int k = 0; k < 6 && !burnt; ++k) {
                auto* t = engine->find("Stand/Sausage" + std::to_string(k))->get<MakeTikki>();
                if (t->game_object().active_in_hierarchy() && t->readyToPick && !t->isPicked) burnt = t;
            }
            return burnt != nullptr;
        },
        30));
    burnt->heatingTimer = burnt->burningTimer + 0.5f;
    frame();
    ASSERT_TRUE(burnt->isBurnt);
    // Only the bin takes a burnt sausage off the grill.
    ASSERT_TRUE(run_until([&] { return !burnt->isBurnt; }, 6));
    const auto& pic = burnt->game_object().get<SpriteRenderer>()->picture_name();
    EXPECT_TRUE(!burnt->game_object().active_in_hierarchy() || pic != "US/sausage-burnt");
}

TEST_F(UsDayTest, CatchesCustomersWhoWalkOffWithoutPaying) {
    // Level 10: three or four customers a day try to leave without paying.
    int caught = 0, escaped = 0;
    for (std::uint64_t seed : {1u, 2u}) {
        start(10, seed);
        open_level();
        std::vector<Customer*> pool;
        for (GameObject* c : engine->find("Customers/Pool")->children()) pool.push_back(c->get<Customer>());
        std::vector<bool> running(pool.size(), false);
        while (!bot->day_over() && engine->time().unscaled_time < 300) {
            frame();
            for (std::size_t i = 0; i < pool.size(); ++i) {
                const bool now = pool[i]->leavingWithoutPaying;
                if (running[i] && !now) {
                    // Caught on the way out, or gone off the screen with the coins.
                    const bool on_screen = std::abs(pool[i]->game_object().position().x) < 9;
                    ++(on_screen ? caught : escaped);
                }
                running[i] = now;
            }
        }
    }
    // Some slip away while the hand is busy with a long drag, as they would from a person.
    EXPECT_GE(caught, 4);
    EXPECT_LE(escaped * 2, caught);
}

TEST_F(UsDayTest, SwitchesTheRadioOnAndGivesCupcakesToTiredCustomers) {
    start(4, 9, [](Engine& e) {
        e.store().set_int("Radio", 1);
        set_counter(e.store(), "Cupcake", 3, e.random());
    });
    open_level();
    ASSERT_TRUE(run_until([&] { return day_running(); }, 60));
    const auto* radio = engine->find("Stand/Radio")->get<Radio>();
    ASSERT_TRUE(run_until([&] { return radio->playing(); }, 5));

    // While the bot looks away the counter fills and everyone grows tired: those whose order is
    // not ready get a cupcake, which brings their patience back.
    step_away();
    ASSERT_TRUE(run_until([&] { return seated().size() >= 3; }, 40, false));
    const std::vector<Customer*> tired = seated();
    for (Customer* c : tired) c->myWaitingTime = c->customerWaitingTime * 0.9f;
    ASSERT_TRUE(run_until([&] { return MenuManager::cupcakeNo < 3; }, 8));
    EXPECT_TRUE(std::any_of(tired.begin(), tired.end(), [](Customer* c) {
        return c->orderPlaced && c->myWaitingTime < c->customerWaitingTime * 0.3f;
    }));
    EXPECT_TRUE(radio->playing());  // and it is not switched off again
}

TEST_F(UsDayTest, RingsTheBellForMoreCustomersAndMoreCoins) {
    // One day against another differs by chance alone; a few days each way show the bell's worth.
    int came = 0, came_belled = 0, earned = 0, earned_belled = 0;
    for (std::uint64_t seed : {2u, 3u, 4u}) {
        start(4, seed);
        const DayReport plain = play_day();
        came += CustomerHandler::_instance->noOfCustomers;
        earned += plain.earned;
        start(4, seed, [](Engine& e) { e.store().set_int("Bell", 1); });
        const DayReport belled = play_day();
        came_belled += CustomerHandler::_instance->noOfCustomers;
        earned_belled += belled.earned;
        ASSERT_TRUE(plain.ended && belled.ended);
    }
    EXPECT_GT(came_belled, came);
    EXPECT_GT(earned_belled, earned);
}

TEST_F(UsDayTest, CatchesTheThiefWithHandcuffs) {
    start(9, 4, [](Engine& e) { set_counter(e.store(), "Handcuff", 1, e.random()); });
    open_level();
    ASSERT_TRUE(run_until([&] { return day_running(); }, 60));
    run(20);
    Thief* thief = Thief::_instance.get();
    ASSERT_NE(thief, nullptr);
    thief->bringThiefIn();  // the test sends it; the bot has to see it and tap it
    ASSERT_TRUE(run_until([&] { return thief->isCaught; }, 10));
    EXPECT_EQ(MenuManager::handcuffNo, 0);
}

TEST_F(UsDayTest, TakesTheFreeBellTrialAndRingsIt) {
    start(5, 2, {}, /*offers_seen=*/false);
    open_level();
    ASSERT_TRUE(run_until([&] { return engine->find("HUD/BellPopupPanel") != nullptr; }, 120));
    ASSERT_TRUE(run_until([&] { return engine->find("Stand/Bell")->active_in_hierarchy(); }, 5));
    EXPECT_FALSE(CustomerHandler::_instance->stop);  // arrivals go on
    EXPECT_FLOAT_EQ(engine->time().time_scale, 1);
    ASSERT_TRUE(run_until([&] { return bot->day_over(); }, 200));
    // The bell called more than the day's arrivals bring: one after five seconds, then one an interval.
    const int arrivals = 1 + static_cast<int>(115 / balance.us.interval_at(5));
    EXPECT_GT(customers_came(), arrivals + 2);
}

}  // namespace
}  // namespace sk::test
