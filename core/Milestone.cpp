#include "core/Milestone.h"

#include <algorithm>
#include <string>

#include "core/AchievementChild.h"

namespace sk {

unsigned reach_milestones(PrefStore& store, std::int32_t count, const std::array<std::string_view, 3>& keys,
                          const std::array<int, 3>& thresholds) {
    unsigned reached = 0;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const std::string key(keys[k]);
        if (count < thresholds[k] || store.get_int(key, 0) != 0) continue;
        store.set_int(key, 1);
        // The in-memory count is copied from the store when the menu starts; a level started
        // directly has not copied it yet, and counting from 0 would lose the rewards stored.
        AchievementChild::check_claim = std::max(AchievementChild::check_claim, store.get_int("claimvalue", 0)) + 1;
        store.set_int("claimvalue", AchievementChild::check_claim);
        reached |= 1u << k;
    }
    return reached;
}

}  // namespace sk
