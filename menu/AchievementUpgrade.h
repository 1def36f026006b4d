#pragma once
// The achievements panel's controller: the 27 rows (in the order of core/Achievements.h), the
// balances, and the claims. A claim pays a reached achievement's reward once, marks it claimed,
// and counts the balance label up to the new balance, one a frame.
#include <array>
#include <cstddef>

#include "core/Achievements.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class AchievementChild;
class AudioSource;
class Label;

class AchievementUpgrade final : public Component {
public:
    std::array<Ref<AchievementChild>, kAchievements> myChild;
    Ref<Label> totalCoinsText, totalGoldText;
    Ref<AudioSource> claimSound;  // played when a claim pays

    void on_enable() override;

    // The claim of row `row`, bound to that row's claim button. A row not reached, or claimed
    // already, pays nothing.
    void Claim(std::size_t row);
    void CallIncrementCoin();
    void CallIncrementgold();

private:
    Task IncrementCoin();
    Task Incrementgold();
};

}  // namespace sk
