#include "core/CountAchievement.h"

#include <limits>

#include "core/AchievementChild.h"
#include "core/UIManager.h"
#include "platform/engine.h"

namespace sk {

unsigned CountAchievement(Engine& e, Statistic what) {
    const StatisticKeys& keys = statistic_keys(what);
    PrefStore& store = e.store();
    // The store holds the count; a counter at its largest stays there.
    std::int32_t count = store.get_int(keys.count, 0);
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
    UIManager* hud = UIManager::_instance.get();
    if (hud) hud->*keys.hudCounter = count;

    unsigned reached = 0;
    for (std::size_t t = 0; t < kTiers; ++t)
        if (count >= keys.thresholds[t] && store.get_int(keys.reached[t], 0) == 0) reached |= 1u << t;
    if (reached == 0) {
        store.set_int(keys.count, count);
        return 0;
    }
    {
        // The count, the marks it reached and the rewards waiting reach the file together, so
        // the menu's marker never misses a reward a stopped run marked.
        PrefBatch batch(store);
        store.set_int(keys.count, count);
        for (std::size_t t = 0; t < kTiers; ++t)
            if (reached & (1u << t)) store.set_int(keys.reached[t], 1);
        // Counted from the keys rather than stepped: a level started straight from the command
        // line has not read "claimvalue" yet, and the count must not drift from what the panel shows.
        AchievementChild::check_claim = waiting_claims(store);
        store.set_int("claimvalue", AchievementChild::check_claim);
    }
    if (hud) hud->ShowAchievementNotice();
    return reached;
}

}  // namespace sk
