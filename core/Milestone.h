#pragma once
// A served counter reaches milestones (for most counts 10, 100 and 1000): each reached key is
// stored once and counts as one reward to claim.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/store/pref_store.h"

namespace sk {

inline constexpr std::array<int, 3> kServedMilestones{10, 100, 1000};
inline constexpr std::array<int, 3> kCustomerMilestones{20, 100, 1000};

// For each threshold in order that `count` has reached while its key still reads 0: stores 1 under
// the key, adds 1 to the rewards to claim (`AchievementChild::check_claim`, stored as "claimvalue").
// Returns a bit per key reached now (bit 0 for the first key); the caller shows the HUD's notice.
unsigned reach_milestones(PrefStore& store, std::int32_t count, const std::array<std::string_view, 3>& keys,
                          const std::array<int, 3>& thresholds = kServedMilestones);

}  // namespace sk
