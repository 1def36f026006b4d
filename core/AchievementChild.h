#pragma once
// One row of the achievements panel: the progress towards its threshold ("25/100", never more
// than the threshold), and the claim button once it is reached, or the tick once its reward was
// claimed. The keys and threshold come with the row from the panel's template.
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class Image;
class Label;

class AchievementChild : public Component {
public:
    std::string myStoredVariableAchReached;  // the reached key
    std::string myStoredCountVariable;       // the lifetime counter
    std::int32_t myMaxValue = 0;             // the threshold
    Ref<GameObject> myTick;
    Ref<GameObject> myClaimButton;
    Ref<Label> myAch;
    std::string myClaimStoredKey;  // the claimed key
    Ref<Image> myBar;              // filled as far as the count has come towards the threshold

    // The in-memory copy of the stored "claimvalue".
    static inline std::int32_t check_claim = 0;

    void start() override;
    void on_enable() override { Layout(); }

    // Shows the progress and exactly one of the claim button (reached, not claimed) and the tick
    // (claimed), or neither (not reached).
    void Layout();
    bool Reached() const;
    bool Claimed() const;

    static void reset_shared() { check_claim = 0; }
};

}  // namespace sk
