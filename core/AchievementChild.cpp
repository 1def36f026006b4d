/*
 * Turns the stored count and flags of one achievement into its text, bar, tick and claim button.
 * Each layout reads the store afresh, and nothing is written back.
 */
#include "core/AchievementChild.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/ui.h"

namespace sk {

void AchievementChild::start() { check_claim = engine().store().get_int("claimvalue", 0); }

bool AchievementChild::Reached() const { return engine().store().get_int(myStoredVariableAchReached, 0) == 1; }

bool AchievementChild::Claimed() const { return engine().store().has_key(myClaimStoredKey); }

void AchievementChild::Layout() {
    const std::int32_t count = engine().store().get_int(myStoredCountVariable, 0);
    if (myAch) myAch->set_text(std::to_string(std::clamp(count, 0, myMaxValue)) + "/" + std::to_string(myMaxValue));
    // A threshold of 0 gives a full bar instead of a division by zero; 25 of 100 fills 0.25.
    if (myBar)
        myBar->fill_amount = myMaxValue > 0 ? static_cast<float>(std::clamp(count, 0, myMaxValue)) / myMaxValue : 1;
    const bool reached = Reached(), claimed = Claimed();
    if (myTick) myTick->set_active(reached && claimed);
    if (myClaimButton) myClaimButton->set_active(reached && !claimed);
}

}  // namespace sk
