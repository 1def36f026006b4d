#pragma once
// One gift of the seven-day cycle: what it pays (scene content), and whether it is unlocked (its
// day of the cycle has come) and claimed (paid in this cycle). Its button takes presses exactly
// while it is unlocked and not claimed; its "HintImage" shows once it is claimed.
#include <cstdint>

#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class Button;
class DailyPanel;

enum class GiftType : std::uint8_t { coin = 0, goldbar = 1 };

class GiftButton final : public Component {
public:
    GiftType type = GiftType::coin;
    std::int32_t value = 0;
    Ref<Button> buttonGetGift;
    Ref<GameObject> hintImage;  // the child "HintImage"
    std::int32_t dailyIndex = 0;
    Ref<DailyPanel> parentController;
    bool unlocked = false, claimed = false;
    // The look of the other two states, given by the scene: a cover while the gift's day has not
    // come, a glow while it waits to be claimed.
    Ref<GameObject> lockedCover, claimableGlow;

    void GetAndSetComponents(GameObject& trans, std::int32_t index, bool unlock);
    void CheckClaimable();
    void RefreshData(bool unlock);
    void ResetGift();
    void ClickClaimGift();
};

}  // namespace sk
