#pragma once
// The nine lifetime counters of what the player has done, and their 27 achievements: each
// counter has three, at rising thresholds, paying 100 coins, then 1 and 5 gold bars once
// claimed. Play counts (core/CountAchievement.h); the achievements panel shows and claims.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/store/pref_store.h"

namespace sk {

class UIManager;

// In the order of the panel's rows.
enum class Statistic : std::uint8_t {
    Customers,  // customers served
    Perfects,   // customers served perfectly
    Burgers,
    Fries,
    Cokes,
    Thieves,  // thieves caught with handcuffs
    Noodles,
    Pizzas,
    Hotdogs,
};
inline constexpr std::size_t kStatistics = 9;
inline constexpr std::size_t kTiers = 3;
inline constexpr std::size_t kAchievements = kStatistics * kTiers;

struct StatisticKeys {
    std::string_view count;                        // the lifetime counter, a plain integer
    std::int32_t UIManager::*hudCounter;           // the level HUD's copy of it
    std::array<std::int32_t, kTiers> thresholds;   // counts at which each tier is reached
    std::array<std::string_view, kTiers> reached;  // 1 once that tier is reached
    std::array<std::string_view, kTiers> claimed;  // present once its reward is claimed
};

const StatisticKeys& statistic_keys(Statistic s);

enum class RewardKind : std::uint8_t { Coins, Gold };
struct Reward {
    RewardKind kind;
    std::int32_t amount;
};

// One row of the panel: a tier of a statistic.
struct Achievement {
    Statistic statistic;
    std::size_t tier;  // 0, 1, 2
    std::string_view count, reached, claimed;
    std::int32_t threshold;
    Reward reward;
};

// Row `row` (0 to 26): statistic row / 3, tier row % 3.
Achievement achievement(std::size_t row);

// Reached achievements whose reward has not been claimed: what "claimvalue" stands for.
std::int32_t waiting_claims(const PrefStore& store);

}  // namespace sk
