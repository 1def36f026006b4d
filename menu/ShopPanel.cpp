/*
 * Gives the shop panels their shared behaviour: stopping the day while open, showing both
 * balances, counting them down after a purchase and moving to another panel. Fade and shortage
 * requests go to the menu if it is loaded, else to the level's HUD, and do nothing when neither
 * exists. The count-down only animates labels towards what the store holds, so a shop must write
 * the payment before it calls CallDecrementCoin.
 */
#include "menu/ShopPanel.h"

#include <charconv>
#include <string>

#include <spdlog/spdlog.h>

#include "core/UIManager.h"
#include "menu/MenuManager.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace sk {

namespace {

// Text that does not begin with a number reads as 0, because from_chars leaves v untouched when it
// fails.
std::int32_t shown_number(const Label& l) {
    std::int32_t v = 0;
    const std::string& t = l.text();
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

std::int32_t balance_of(const PrefStore& store, bool gold) {
    return gold ? MenuManager::golds(store) : MenuManager::totalscore(store);
}

}  // namespace

bool ShopPanel::in_menu() { return static_cast<bool>(MenuManager::_instance); }

void ShopPanel::RequestFade() {
    if (MenuManager* menu = MenuManager::_instance.get())
        menu->EnableFadePanel();
    else if (UIManager* hud = UIManager::_instance.get())
        hud->EnableFadePanel();
}

void ShopPanel::RunShort(bool coins, GameObject* shop, std::string_view shopTemplate) {
    if (MenuManager* menu = MenuManager::_instance.get()) {
        menu->lastPanel = shop;
        menu->lastPanelName = std::string(shopTemplate);
        if (coins)
            menu->Insufficinetcoin();
        else
            menu->Insufficinetgold();
    } else if (UIManager* hud = UIManager::_instance.get()) {
        if (coins)
            hud->Insufficinetcoin();
        else
            hud->Insufficinetgold();
    }
}

void ShopPanel::awake() {
    // Inside a day the shops stop it; the next panel of the hub takes its own stop before this
    // one is removed, so the day stays stopped from panel to panel.
    if (!in_menu() && UIManager::_instance) timeStop_.hold(engine());
}

void ShopPanel::on_destroy() { LetTimeRun(); }

// A second call does nothing. That matters because the hub lets go when it closes and on_destroy
// then comes here again.
void ShopPanel::LetTimeRun() {
    if (timeStop_.held()) timeStop_.release(engine());
}

void ShopPanel::ShowBalances() {
    const PrefStore& store = engine().store();
    if (totalCoinsText) totalCoinsText->set_text(std::to_string(balance_of(store, false)));
    if (totalGoldText) totalGoldText->set_text(std::to_string(balance_of(store, true)));
}

void ShopPanel::PlayCoinSound() {
    if (coinSound) coinSound->play();
}

void ShopPanel::CallDecrementCoin() {
    PlayCoinSound();  // every purchase starts the count-down
    // Running count-downs are stopped first, or a second quick purchase would have two tasks
    // lowering the same label.
    stop_task("DecrementCoins");
    stop_task("DecrementGolds");
    // A panel that is not active shows the final balances at once instead of starting the tasks.
    if (!game_object().active_in_hierarchy()) return ShowBalances();
    start_task("DecrementCoins", CountDown(totalCoinsText, false));
    start_task("DecrementGolds", CountDown(totalGoldText, true));
}

// A coin label at 500 with 450 stored shows 480, 460 and 440, then settles on 450. The label is
// passed by value, so the task keeps its own reference across frames.
Task ShopPanel::CountDown(Ref<Label> label, bool gold) {
    if (!label) co_return;
    std::int32_t shown = shown_number(*label);
    const std::int32_t step = gold ? kGoldStep : kCoinStep;
    for (;;) {
        // Read again each frame, so a purchase or reward made during the run moves the target.
        const std::int32_t balance = balance_of(engine().store(), gold);
        // The label is tested again after each wait, since it can be destroyed between frames.
        if (!label) co_return;
        if (balance >= shown) {
            label->set_text(std::to_string(balance));
            co_return;
        }
        shown -= step;
        label->set_text(std::to_string(shown));
        co_await next_frame();
    }
}

GameObject* ShopPanel::SwitchTo(std::string_view templateName) {
    Engine& e = engine();
    if (!e.has_template(templateName)) {
        spdlog::warn("no panel '{}' to open from the upgrades hub", templateName);
        return nullptr;
    }
    // The parent is taken from this panel, so the new one must be made before this one is
    // destroyed.
    GameObject* next = e.instantiate(templateName, game_object().parent());
    RequestFade();
    e.destroy(game_object());
    return next;
}

}  // namespace sk
