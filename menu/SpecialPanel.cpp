/*
 * Sells special items against the balances in the preference store and shows what is owned.
 * One-time items go through BuyOnce, paid in gold bars and recorded by the presence of a key;
 * used-up items go through BuyUsedUp, paid in coins and kept as counters that MenuManager mirrors.
 * Both check the balance first, write payment and goods in one batch, and only then update the
 * labels and report the click. Help texts go to the menu's message, or to the level HUD's popup
 * inside a day.
 */
#include "menu/SpecialPanel.h"

#include <fmt/format.h>

#include "core/UIManager.h"
#include "core/progress/ScrambledCounter.h"
#include "menu/MenuManager.h"
#include "menu/PopupPanel.h"
#include "menu/ReportClick.h"
#include "platform/engine.h"
#include "platform/store/pref_store.h"
#include "platform/ui.h"

namespace sk {

namespace {

// An unset reference is skipped, and an object already in the wanted state is left alone.
void show(const Ref<GameObject>& o, bool on) {
    if (o && o->active_self() != on) o->set_active(on);
}

// Swaps the price and gold icon for the tick and stops the button taking presses; used both when
// the panel opens and right after a purchase.
void owned_look(const Ref<GameObject>& price, const Ref<GameObject>& gold, const Ref<GameObject>& tick,
                const Ref<GameObject>& button) {
    show(price, false);
    show(gold, false);
    show(tick, true);
    if (button)
        if (auto* b = button->get<Button>()) b->interactable = false;
}

// Written 1 at the first purchase; the tutorial raises it to 2 once it has explained the item.
void first_purchase(PrefStore& store, const char* tutorialKey) {
    // Without this test, buying handcuffs again would set a finished 2 back to 1.
    if (!store.has_key(tutorialKey)) store.set_int(tutorialKey, 1);
}

}  // namespace

// What sets one gold-bar item apart from another, with member pointers naming the panel's fields
// so that BuyOnce serves all three. The entries are filled by position, so the field order must
// match the lists in Bell, Whistle and Radio.
struct SpecialPanel::OneTime {
    std::int32_t SpecialPanel::*price;
    const char* key;
    const char* tutorialKey;
    const char* ownedTemplate;  // the already-owned notice
    void (MenuManager::*ownedPopup)();
    const char* click;
    Ref<GameObject> SpecialPanel::*tex;
    Ref<GameObject> SpecialPanel::*gold;
    Ref<GameObject> SpecialPanel::*tick;
    Ref<GameObject> SpecialPanel::*btn;
};

namespace {

constexpr const char* kBellKey = "Bell";
constexpr const char* kWhistleKey = "Whistle";
constexpr const char* kRadioKey = "Radio";

}  // namespace

void SpecialPanel::on_enable() {
    ShowBalances();
    MarkOwned();
    ShowCounts();
}

// Having the key is what counts as owned, whatever its value, the same test BuyOnce makes.
void SpecialPanel::MarkOwned() {
    const PrefStore& store = engine().store();
    if (store.has_key(kRadioKey)) owned_look(radio_tex, radio_gold, radio_tick, radio_btn);
    if (store.has_key(kBellKey)) owned_look(bell_tex, bell_gold, bell_tick, bell_btn);
    if (store.has_key(kWhistleKey)) owned_look(whistle_tex, whistle_gold, whistle_tick, whistle_btn);
}

// Reads the shared counts, so a purchase must update them before calling this.
void SpecialPanel::ShowCounts() {
    if (handcuffCountText) handcuffCountText->set_text(fmt::format("拥有 {}", MenuManager::handcuffNo));
    if (cupcakeCountText) cupcakeCountText->set_text(fmt::format("拥有 {}", MenuManager::cupcakeNo));
    // A purchase fills the stock to three: with three held it would take the coins for nothing.
    if (cupcake_btn)
        if (auto* b = cupcake_btn->get<Button>()) b->interactable = MenuManager::cupcakeNo < kCupcakesBought;
}

// Leaves early if the item is owned or the gold is short, with nothing written. With 5 bars and a
// price of 3, 2 bars are stored; with 2 bars, RunShort opens the insufficient-gold popup instead.
void SpecialPanel::BuyOnce(const OneTime& item) {
    Engine& e = engine();
    PrefStore& store = e.store();
    if (store.has_key(item.key)) {
        if (MenuManager* menu = MenuManager::_instance.get())
            (menu->*item.ownedPopup)();
        else
            e.instantiate(item.ownedTemplate, game_object().parent());
        return;
    }
    // A negative price counts as zero, so a purchase can never add gold.
    const std::int32_t price = std::max(0, this->*item.price);
    const std::int32_t have = MenuManager::golds(store);
    if (have < price) return RunShort(false, &game_object(), "SpecialPanel");
    {
        PrefBatch purchase(store);  // paid and delivered together, or not at all
        first_purchase(store, item.tutorialKey);
        MenuManager::set_golds(store, have - price, e.random());
        store.set_int(item.key, 1);
    }
    // Comes after the batch's block, since the labels count down to the balance then in the store.
    CallDecrementCoin();
    owned_look(this->*item.tex, this->*item.gold, this->*item.tick, this->*item.btn);
    report_click(item.click);
}

void SpecialPanel::Bell() {
    BuyOnce({&SpecialPanel::bellValue, kBellKey, "BellsTut", "Alreadybell", &MenuManager::Bellpurchase, "BuyBell",
             &SpecialPanel::bell_tex, &SpecialPanel::bell_gold, &SpecialPanel::bell_tick, &SpecialPanel::bell_btn});
}

void SpecialPanel::Whistle() {
    BuyOnce({&SpecialPanel::whistleValue, kWhistleKey, "WhistlesTut", "AlreadyWhistle", &MenuManager::Whistlepurchase,
             "BuyWhistle", &SpecialPanel::whistle_tex, &SpecialPanel::whistle_gold, &SpecialPanel::whistle_tick,
             &SpecialPanel::whistle_btn});
}

void SpecialPanel::Radio() {
    BuyOnce({&SpecialPanel::radioValue, kRadioKey, "radioTut", "AlreadyRadiol", &MenuManager::Radiopurchase,
             "BuyRadio", &SpecialPanel::radio_tex, &SpecialPanel::radio_gold, &SpecialPanel::radio_tick,
             &SpecialPanel::radio_btn});
}

void SpecialPanel::HandCuffs() { BuyUsedUp(false); }
void SpecialPanel::Cupcake() { BuyUsedUp(true); }

// Handcuffs add one to the stock, while cupcakes are set to three whatever is left: with 1 held,
// the full price buys 2 more.
void SpecialPanel::BuyUsedUp(bool cupcake) {
    Engine& e = engine();
    PrefStore& store = e.store();
    if (cupcake && MenuManager::cupcakeNo >= kCupcakesBought) return;  // however the press arrives
    const std::int32_t price = std::max(0, cupcake ? cupcakeValue : handcuffValue);
    const std::int32_t have = MenuManager::totalscore(store);
    if (have < price) return RunShort(true, &game_object(), "SpecialPanel");
    {
        PrefBatch purchase(store);  // paid and delivered together, or not at all
        first_purchase(store, cupcake ? "cupcakeTut" : "HandCuffTut");
        MenuManager::set_totalscore(store, have - price, e.random());
        if (cupcake) {
            MenuManager::cupcakeNo = kCupcakesBought;
            set_counter(store, "Cupcake", MenuManager::cupcakeNo, e.random());
        } else {
            // The stored count is the truth; the shared copy may be behind a day that used one.
            MenuManager::handcuffNo = add_to_counter(store, "Handcuff", 1, e.random());
        }
    }
    CallDecrementCoin();
    ShowCounts();
    report_click(cupcake ? "BuyCupcake" : "BuyHandCuffs");
}

void SpecialPanel::ClickedHelp(std::int32_t itemNo) {
    // Item numbers start at 0, so with five texts 0 to 4 are accepted and others do nothing.
    if (itemNo < 0 || static_cast<std::size_t>(itemNo) >= itemUsage.size()) return;
    const std::string& text = itemUsage[static_cast<std::size_t>(itemNo)];
    if (MenuManager* menu = MenuManager::_instance.get()) {
        menu->ShowMessage(text);
        return;
    }
    UIManager* hud = UIManager::_instance.get();
    if (!hud) return;
    // The level keeps one message popup, made the first time it is needed and reused.
    if (!hud->popupPanel || !hud->popupPanel->get<PopupPanel>())
        hud->popupPanel = engine().instantiate("PopupPanel", game_object().parent());
    // Looked up again because the popup may have just been made; without the component there is
    // nothing to show.
    PopupPanel* popup = hud->popupPanel ? hud->popupPanel->get<PopupPanel>() : nullptr;
    if (!popup) return;
    popup->game_object().set_active(true);
    // Also brings forward a popup that was already active, which would otherwise stay behind the
    // shop.
    popup->game_object().set_as_last_sibling();
    popup->EnablePopup(text, false);
}

// Back to the hub, which takes this panel's place; if its template is absent, the shop stays open.
void SpecialPanel::Cross() { SwitchTo("UpgradePanel"); }

}  // namespace sk
