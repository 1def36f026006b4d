#pragma once
// The country panel (template "EnvPanel"): the US is always open; China, Italy and Australia
// start locked and open for a rewarded video or for 20 gold bars. Choosing an open country
// shows its level panel in the menu; chosen from a level's pause panel, it takes the player
// to that level panel in the menu.
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class Label;
class PopupPanel;

class EnvironmentPanel final : public Component {
public:
    Ref<Label> totalCoinsText, totalGoldText;
    Ref<GameObject> Aus_lock, Italy_lock, China_lock;
    bool AD_Australia = true, AD_China = true, AD_Italy = true;

    // What opening a locked country costs.
    static constexpr std::int32_t kCountryPrice = 20;

    void awake() override;
    void start() override;
    void on_enable() override;
    void on_destroy() override;

    void USLevel();
    void ChinaLevelLock();
    void ItalyLevelLock();
    void AustraliaLevelLock();
    void ChinaLevel();
    void ItalyLevel();
    void AustraliaLevel();
    void MenuPopup();
    void PurchaseLevel(std::string_view toSetStoredKey);
    void OnUpgradePanel();
    void Cross();

    // The open key of the country the purchase popup is about ("ChinaOpen", "ItalyOpen",
    // "AusOpen"); the country's gold button sets it before MenuPopup().
    std::string purchaseKey;

    // Registers the three country unlocks with the host bridge (idempotent).
    static void register_rewards();

    // A lockable country's row of the panel (defined with the panel's code).
    struct Country;

private:
    void Choose(const Country& c);
    void RequestVideo(const Country& c);
    void GoToLevelPanel(std::string_view country);
    void ShowLocks();
    void ShowBalances();
    // The purchase popup: the menu's, or one beside this panel inside a level.
    PopupPanel* Popup();
    Ref<PopupPanel> levelPopup_;
    bool wasCovering_ = false;  // the covering flag before this panel raised it
    bool raisedCovering_ = false;
};

}  // namespace sk
