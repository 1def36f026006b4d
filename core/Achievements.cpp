/*
 * Keeps one table entry per statistic and spreads it over three panel rows, one per tier. The row
 * lookup and the count of waiting claims both read this table, so they agree on keys. Progress is
 * saved under these exact strings, odd spellings included; renaming one would lose what players
 * have stored.
 */
#include "core/Achievements.h"

#include "core/UIManager.h"

namespace sk {

namespace {

// Shared by each statistic but the customers, whose first tier is at 20.
constexpr std::array<std::int32_t, kTiers> kServed{10, 100, 1000};

// In the order of `Statistic`, one entry each.
// clang-format off
const std::array<StatisticKeys, kStatistics> kKeys{{
    {"CustomerServed", &UIManager::n_Customer_served, {20, 100, 1000},
     {"CustomerLevel1", "CustomerLevel2", "CustomerLevel3"},
     {"Customer1Claimed", "Customer2Claimed", "Customer3Claimed"}},
    {"Perfectachieved", &UIManager::n_Perfect_achieved, kServed, {"PerfectLevel1", "PerfectLevel2", "PerfectLevel3"},
     {"Perfect1Claimed", "Perfect2Claimed", "Perfect3Claimed"}},
    {"BurgerServed", &UIManager::n_Burger_served, kServed, {"BurgerLevel1", "BurgerLevel2", "BurgerLevel3"},
     {"Burger1Claimed", "Burger2Claimed", "Burger3Claimed"}},
    {"FrenchfriesServed", &UIManager::n_French_fries_served, kServed,
     {"FrenchfriesLevel1", "FrenchfriesLevel2", "FrenchfriesLevel3"},
     {"Fries1Claimed", "Fries2Claimed", "Fries3Claimed"}},
    {"CokesServed", &UIManager::n_Cokes_served, kServed, {"CokeLevel1", "CokeLevel2", "CokeLevel3"},
     {"Coke1Claimed", "Coke2Claimed", "Coke3Claimed"}},
    {"ThiefCaught", &UIManager::n_Thieves_caught, kServed, {"ThiefLevel1", "ThiefLevel2", "ThiefLevel3"},
     {"Thief1Claimed", "Thief2Claimed", "Thief3Claimed"}},
    {"NoodlesServed", &UIManager::n_Noodles_served, kServed, {"NoodlesLevel1", "NoodlesLevel2", "NoodlesLevel3"},
     {"Noodles1Claimed", "Noodles2Claimed", "Noodles3Claimed"}},
    {"PizzaServed", &UIManager::n_Pizzas_served, kServed, {"PizzaLevel1", "PizzaLevel2", "PizzaLevel3"},
     {"Pizza1Claimed", "Pizza2Claimed", "Pizza3Claimed"}},
    {"hotdogServed", &UIManager::n_Hotdogs_served, kServed, {"hotdogLevel1", "hotdogLevel2", "hotdogLevel3"},
     {"hotdod1Claimed", "hotdod2Claimed", "hotdod3Claimed"}},
}};
// clang-format on

constexpr std::array<Reward, kTiers> kRewards{{{RewardKind::Coins, 100}, {RewardKind::Gold, 1}, {RewardKind::Gold, 5}}};

}  // namespace

const StatisticKeys& statistic_keys(Statistic s) { return kKeys[static_cast<std::size_t>(s)]; }

// Row 7 gives statistic 7 / 3 = 2, Burgers, and tier 7 % 3 = 1: "BurgerLevel2", threshold 100, one
// gold bar. The row must be below kAchievements, as it indexes the table directly.
Achievement achievement(std::size_t row) {
    const auto s = static_cast<Statistic>(row / kTiers);
    const std::size_t tier = row % kTiers;
    const StatisticKeys& k = statistic_keys(s);
    return {s, tier, k.count, k.reached[tier], k.claimed[tier], k.thresholds[tier], kRewards[tier]};
}

// Goes by the stored flags, not the counters. A tier waits when its reached value is exactly 1 and
// its claimed key is absent; whatever value that key holds, its presence means claimed.
std::int32_t waiting_claims(const PrefStore& store) {
    std::int32_t n = 0;
    for (const StatisticKeys& k : kKeys)
        for (std::size_t t = 0; t < kTiers; ++t)
            if (store.get_int(k.reached[t], 0) == 1 && !store.has_key(k.claimed[t])) ++n;
    return n;
}

}  // namespace sk
