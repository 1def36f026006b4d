// Counting towards the achievements: every lifetime counter stores one more on each call and
// reaches each of its achievements once, at its threshold; what the stands of the day count
// (customers, perfect services, cokes) reaches them through play.
#include <limits>

#include "core/AchievementChild.h"
#include "core/CountAchievement.h"
#include "tests/customers/day_fixture.h"

namespace sk::test {
namespace {

// Nine statistics with three tiers each give the 27 claims expected at the end of the first test.
constexpr Statistic kAll[] = {Statistic::Customers, Statistic::Perfects, Statistic::Burgers,
                              Statistic::Fries,     Statistic::Cokes,    Statistic::Thieves,
                              Statistic::Noodles,   Statistic::Pizzas,   Statistic::Hotdogs};

TEST_F(Day, EveryCounterReachesEachOfItsAchievementsOnceAtItsThreshold) {
    build(3);
    PrefStore& store = engine->store();
    std::int32_t waiting = 0;
    for (Statistic s : kAll) {
        const StatisticKeys& k = statistic_keys(s);
        for (std::size_t tier = 0; tier < kTiers; ++tier) {
            const std::string what = std::string(k.count) + " tier " + std::to_string(tier + 1);
            // Two short, so that the first call stops one short and the second lands on the
            // threshold. For a threshold of 10 the three calls store 9, 10 and 11, and only the
            // second returns a bit.
            store.set_int(k.count, k.thresholds[tier] - 2);
            EXPECT_EQ(CountAchievement(*engine, s), 0u) << what << ": one short";
            EXPECT_EQ(store.get_int(k.reached[tier], 0), 0) << what;
            EXPECT_EQ(CountAchievement(*engine, s), 1u << tier) << what;
            EXPECT_EQ(store.get_int(k.count), k.thresholds[tier]) << what;
            EXPECT_EQ(hud->*k.hudCounter, k.thresholds[tier]) << what << ": the HUD's copy";
            EXPECT_EQ(store.get_int(k.reached[tier]), 1) << what;
            // The claims of all statistics add up in one number, so `waiting` runs on across both
            // loops.
            EXPECT_EQ(store.get_int("claimvalue"), ++waiting) << what;
            EXPECT_TRUE(written_together({k.count, k.reached[tier], "claimvalue"})) << what;
            EXPECT_EQ(AchievementChild::check_claim, waiting) << what;
            EXPECT_EQ(CountAchievement(*engine, s), 0u) << what << ": once";
            EXPECT_EQ(store.get_int("claimvalue"), waiting) << what;
        }
    }
    EXPECT_EQ(waiting, 27);
}

TEST_F(Day, OneCountCanReachSeveralAchievementsAndTheNoticeStaysFourSecondsAfterTheLatest) {
    build(3);
    PrefStore& store = engine->store();
    store.set_int("PizzaServed", 2000);  // counted elsewhere, never reached
    // One bit per tier: a count far past all three thresholds reaches them together.
    EXPECT_EQ(CountAchievement(*engine, Statistic::Pizzas), 0b111u);
    EXPECT_EQ(store.get_int("claimvalue"), 3);
    EXPECT_TRUE(hud->achievment_text->active_self());
    seconds(3);
    store.set_int("ThiefCaught", 9);
    CountAchievement(*engine, Statistic::Thieves);
    // The second notice starts at 3 s, so the text must last to 7 s. It is still there at 6.9 s
    // and gone at 7.1 s; the first notice's own end at 4 s must not hide it.
    seconds(3.9f);
    EXPECT_TRUE(hud->achievment_text->active_self());
    seconds(0.2f);
    EXPECT_FALSE(hud->achievment_text->active_self());

    // A counter at its largest stays there.
    store.set_int("BurgerServed", std::numeric_limits<std::int32_t>::max());
    // Adding one here would overflow a signed 32-bit integer.
    CountAchievement(*engine, Statistic::Burgers);
    EXPECT_EQ(store.get_int("BurgerServed"), std::numeric_limits<std::int32_t>::max());
}

TEST_F(Day, APerfectServiceCountsForThePerfectAchievementsAndTheCokeForTheCokeOnes) {
    build(3);
    PrefStore& store = engine->store();
    store.set_int("Perfectachieved", 9);
    // CokeLevel1 is not marked in the store, so the coke that makes 100 reaches two tiers. With
    // PerfectLevel1 that makes the 3 claims; the sixth customer adds none.
    store.set_int("CokesServed", 99);
    store.set_int("CustomerServed", 5);
    Customer& c = *seat(1)[0];
    give_order(c, {Orders::COKE});
    serve_coke(c);
    EXPECT_EQ(store.get_int("Perfectachieved"), 10);
    EXPECT_EQ(store.get_int("PerfectLevel1"), 1);
    EXPECT_EQ(store.get_int("CokesServed"), 100);
    EXPECT_EQ(store.get_int("CokeLevel2"), 1);
    EXPECT_EQ(store.get_int("CokeLevel1"), 1) << "a count past a threshold not reached yet reaches it too";
    EXPECT_EQ(store.get_int("CustomerServed"), 6);
    EXPECT_EQ(store.get_int("claimvalue"), 3);
}

}  // namespace
}  // namespace sk::test
