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
        shortShop = shop;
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
    PlayCoinSound();  // every purchase rings
    // The labels follow the store by themselves; the first step is taken with the purchase.
    if (game_object().active_in_hierarchy())
        update();
    else
        ShowBalances();
}

void ShopPanel::update() {
    Follow(totalCoinsText, coins_, kCoinStep);
    Follow(totalGoldText, golds_, kGoldStep);
}

void ShopPanel::Follow(const Ref<Label>& label, BalanceWatch& watch, std::int32_t step) {
    if (!label) return;
    const std::int32_t balance = watch.read(engine().store());
    const std::int32_t shown = shown_number(*label);
    if (shown == balance) return;
    // Down a step a frame until the label is at or under the balance, which it then shows.
    label->set_text(std::to_string(balance >= shown ? balance : shown - step));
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
