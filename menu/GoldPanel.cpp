#include "menu/GoldPanel.h"

#include <algorithm>
#include <limits>

#include "core/UIManager.h"
#include "host/AdMander.h"
#include "menu/InAppManager.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace sk {

void GoldPanel::awake() {
    ShopPanel::awake();
    _instance = this;
    AdMander::register_reward_handler<GoldPanel>("GoldPanel", "GetcoinsCallback", &GoldPanel::GetcoinsCallback);
    InAppManager::ensure(engine());
}

void GoldPanel::start() { ShowBalances(); }

void GoldPanel::Getcoins() {
    if (AdMander* bridge = AdMander::Instance.get()) bridge->ShowReward("GetcoinsCallback", "GoldPanel", &game_object());
}

void GoldPanel::GetcoinsCallback() {
    Engine& e = engine();
    // Added in 64 bits and capped: 2147483600 coins plus 500 gives 2147483647 instead of
    // overflowing.
    const long long sum = static_cast<long long>(MenuManager::totalscore(e.store())) + kCoinsPerVideo;
    const auto coins = static_cast<std::int32_t>(std::min<long long>(sum, std::numeric_limits<std::int32_t>::max()));
    MenuManager::set_totalscore(e.store(), coins, e.random());
    // The coins are stored by now, so without a panel only the label and sound are skipped.
    if (GoldPanel* shown = _instance.get()) {
        if (shown->totalCoinsText) shown->totalCoinsText->set_text(std::to_string(coins));
        shown->PlayCoinSound();
    }
}

void GoldPanel::Buy10GoldBars() { InAppManager::ensure(engine()).Buy10GoldBars(this); }

void GoldPanel::Cross() {
    if (closesToFrontPage) {
        RequestFade();
        engine().destroy(game_object());
        return;
    }
    MenuManager* menu = MenuManager::_instance.get();
    // Inside a day the shop that ran short is still open under this panel: the player is back on
    // it, its balances following the store.
    if (!menu && shortShop) {
        shortShop.reset();
        RequestFade();
        engine().destroy(game_object());
        return;
    }
    // Back to the shop that ran short, which the menu remembers until its popup is closed.
    const std::string back = menu && !menu->lastPanelName.empty() ? menu->lastPanelName : "UpgradePanel";
    SwitchTo(back);
}

}  // namespace sk
