#pragma once
// What every panel of the upgrades hub shares (the hub, the equipment, decoration and
// special-items shops, the gold panel): the two balance labels, which follow the store every
// frame (a reward shows at once, a purchase counts down), the move to another panel of the hub, the fade of the scene it is in, and, inside a
// level, a stop of the day from its creation to its removal.
#include <cstdint>
#include <string_view>

#include "core/TimeStop.h"
#include "core/progress/BalanceWatch.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class AudioSource;
class Label;

class ShopPanel : public Component {
public:
    Ref<Label> totalCoinsText, totalGoldText;
    Ref<AudioSource> coinSound;  // rings with every purchase and every reward

    static constexpr std::int32_t kCoinStep = 20;  // coins the label runs down a frame
    static constexpr std::int32_t kGoldStep = 1;

    void awake() override;
    void on_destroy() override;
    // The labels follow the stored balances, whoever changed them.
    void update() override;

    // Shows the stored gold bars and coins.
    void ShowBalances();
    // A purchase was made: the till rings, and the labels count down to the stored balances (down
    // by a step a frame, the exact balance once reached; a balance that rose is shown at once).
    void CallDecrementCoin();
    // The till's ring for a purchase made or a reward granted on this panel.
    void PlayCoinSound();

    // Whether the menu scene is loaded (else the panel is open inside a level).
    static bool in_menu();
    // The fade of the scene the panel is in (the menu's, else the level HUD's).
    static void RequestFade();
    // A shop ran short of coins (else gold bars). In the menu it is remembered as `shop`, made
    // from `shopTemplate`, so that the gold panel can bring it back, and the menu's
    // insufficient-funds popup opens; inside a level the HUD's opens, and the shop, which stays
    // open under it, is remembered as `shortShop` for the gold panel to come back to.
    static void RunShort(bool coins, GameObject* shop, std::string_view shopTemplate);
    static inline Ref<GameObject> shortShop;
    static void reset_shared() { shortShop.reset(); }

protected:
    ShopPanel() = default;
    // Opens `templateName` in this panel's place (under the same parent), requests the fade and
    // removes this panel. A template the game does not have is logged and nothing changes.
    GameObject* SwitchTo(std::string_view templateName);
    // Lets go of this panel's stop of the day (time runs unless another holder still stops it).
    void LetTimeRun();

private:
    void Follow(const Ref<Label>& label, BalanceWatch& watch, std::int32_t step);
    TimeStop timeStop_;
    BalanceWatch coins_{BalanceWatch::Kind::Coins}, golds_{BalanceWatch::Kind::Golds};
};

}  // namespace sk
