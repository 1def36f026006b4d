/*
 * Pays gold bars for a reward video on behalf of the panel that asked. ensure supplies the single
 * instance, Buy10GoldBars notes the panel and asks the bridge, and the callback registered in
 * awake takes the panel back out, adds to the stored balance and refreshes the gold panel.
 */
#include "menu/InAppManager.h"

#include <algorithm>
#include <limits>

#include "host/AdMander.h"
#include "menu/GoldPanel.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace sk {

InAppManager& InAppManager::ensure(Engine& e) {
    if (InAppManager* offer = Instance.get()) return *offer;
    Engine::BuildScope scope(e);
    GameObject& o = e.create("InAppManager");
    // Keeps the object, and the request held in asking_, through a scene change.
    o.keep_across_scenes = true;
    return o.add<InAppManager>();
}

void InAppManager::awake() {
    if (Instance && Instance.get() != this) {
        engine().destroy(game_object());
        return;
    }
    Instance = this;
    AdMander::register_reward_handler<InAppManager>("InAppManager", "Buy10GoldBarsCallBack",
                                                    &InAppManager::Buy10GoldBarsCallBack);
}

void InAppManager::Buy10GoldBars(GoldPanel* asking) {
    // A new request replaces the one before it; asking with the default null makes the callback
    // grant nothing.
    asking_ = asking;
    if (AdMander* bridge = AdMander::Instance.get()) bridge->ShowReward("Buy10GoldBarsCallBack", "InAppManager", &game_object());
}

void InAppManager::Buy10GoldBarsCallBack() {
    // A video watched for a gold panel that has been closed since grants nothing, and one
    // request grants once.
    GoldPanel* panel = std::exchange(asking_, Ref<GoldPanel>{}).get();
    if (!panel) return;
    Engine& e = engine();
    // The 64-bit sum is capped, so 2147483640 bars plus 10 stops at 2147483647.
    const long long sum = static_cast<long long>(MenuManager::golds(e.store())) + kGoldPerVideo;
    const auto gold = static_cast<std::int32_t>(std::min<long long>(sum, std::numeric_limits<std::int32_t>::max()));
    MenuManager::set_golds(e.store(), gold, e.random());
    // This is the gold panel created last, which need not be the one that asked.
    if (GoldPanel* shown = GoldPanel::_instance.get()) {
        if (shown->totalGoldText) shown->totalGoldText->set_text(std::to_string(gold));
        shown->PlayCoinSound();
    }
}

}  // namespace sk
