/*
 * Keeps one tile's level in step with its stored counter and sells the next level through the
 * panel's shared buy button. Enabling the tile loads the level and draws the pips. A press fills
 * the panel from the tile and binds the buy button to it. Buying charges both balances, stores the
 * new level and runs the same display code again, so panel and button follow the result. The
 * fridge also has a stored flag that ends its sale after one purchase.
 */
#include "menu/EquipmentShopItems.h"

#include <algorithm>

#include "core/progress/ScrambledCounter.h"
#include "menu/EquimentShowInfo.h"
#include "menu/EquipmentPanel.h"
#include "menu/MenuManager.h"
#include "menu/ReportClick.h"
#include "menu/ShopPanel.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/store/pref_store.h"
#include "platform/ui.h"

namespace sk {

namespace {

void show(const Ref<GameObject>& o, bool on) {
    if (o && o->active_self() != on) o->set_active(on);
}

void set_text(const Ref<Label>& l, std::string_view t) {
    if (l) l->set_text(t);
}

constexpr std::string_view kNextCaption = "升级后";
constexpr std::string_view kFinishedCaption = "已满级";
constexpr std::string_view kOwnedCaption = "已拥有";

}  // namespace

// Only item 10 consults the flag that OnPurchase() writes, so a bought fridge counts as owned at
// level 1, before kLastLevel is reached.
bool EquipmentShopItems::fridge_owned() const {
    return equ_number == kFridgeNumber && engine().store().get_int("Fridge", 0) == 1;
}

void EquipmentShopItems::on_enable() {
    const PrefStore& store = engine().store();
    const std::string key = counter_key();
    if (myName.find("ItalyFridge") != std::string::npos && !store.has_key(key))
        upgradeValue = 0;
    else
        upgradeValue = get_counter(store, key);
    // A counter written out of range (an older build, a hand-edited store) reads as the nearest level.
    upgradeValue = std::clamp(upgradeValue, 0, kLastLevel);
    ShowPips();
    // Comes last because the panel is filled from upgradeValue, which has to be loaded and clamped
    // first.
    if (myName == "Grills") OnClickToShow();  // the panel opens on the US grill
}

// At level 1, pips 0 and 1 show and pip 2 is hidden; at level 0 the first pip is still lit.
void EquipmentShopItems::ShowPips() {
    for (std::size_t i = 0; i < upgradeNoImages.size(); ++i)
        show(upgradeNoImages[i], static_cast<std::int32_t>(i) <= upgradeValue);
}

void EquipmentShopItems::OnClickToShow() {
    EquipmentPanel* panel = equipmentPanel.get();
    if (!panel) return;
    if (panel->help_bttn)
        if (auto* pulse = panel->help_bttn->get<Animator>()) {
            pulse->set_enabled(true);
            pulse->play("pulse");
        }
    if (panel->itemTitle) panel->itemTitle->set_text(displayName);
    if (panel->selectionMark) {
        panel->selectionMark->set_local_position(game_object().local_position());
        panel->selectionMark->set_active(true);
    }
    const std::int32_t u = upgradeValue;
    Button* buy = panel->purchaseButton ? panel->purchaseButton->get<Button>() : nullptr;
    // Nothing left to buy: the tile says so, and no price (least of all another item's) shows.
    const bool finished = u >= kLastLevel;
    const bool forSale = !finished && !fridge_owned();
    set_text(panel->nextCaption, finished ? kFinishedCaption : forSale ? kNextCaption : kOwnedCaption);
    show(panel->prices, forSale);
    if (finished) {
        if (panel->upgradeImage) panel->upgradeImage->set_picture(upgradeImages[1]);
        set_text(panel->upgradeValueText, upgradeValues[2]);
        show(panel->purchaseButton, false);
    } else {
        // The level doubles as the index of the step on sale: at level 1 the picture, capacity and
        // prices come from entry 1. The picture and price arrays hold two entries, so level 2 has
        // to take the branch above.
        const auto i = static_cast<std::size_t>(u);
        if (panel->upgradeImage) panel->upgradeImage->set_picture(upgradeImages[i]);
        set_text(panel->upgradeValueText, upgradeValues[i]);
        show(panel->purchaseButton, forSale);
        const std::int32_t gold = goldToUpgradeLevel[i];
        show(panel->goldObject, gold > 0);
        if (gold > 0) set_text(panel->goldText, std::to_string(gold));
        set_text(panel->coinsText, std::to_string(coinsToUpgradeLevel[i]));
        if (buy) {
            // The button is shared by the tiles. Without this removal, one press would also buy
            // for tiles shown earlier.
            buy->remove_all_clicks();
            buy->add_click([this] { OnPurchase(); });
        }
    }
    if (EquimentShowInfo* help = EquimentShowInfo::_instance.get()) help->itemNo = equ_number;
}

void EquipmentShopItems::OnPurchase() {
    report_click("BuyEquipment");
    // The last level and an owned fridge are not for sale, however often the button is pressed.
    const std::int32_t u = upgradeValue;
    if (u >= kLastLevel || fridge_owned()) return;
    Engine& e = engine();
    PrefStore& store = e.store();
    const auto i = static_cast<std::size_t>(u);
    // A negative price counts as 0. With gold at -1, the subtraction below would otherwise add a
    // bar.
    const std::int32_t coins = std::max(0, coinsToUpgradeLevel[i]);
    const std::int32_t gold = std::max(0, goldToUpgradeLevel[i]);
    const std::int32_t haveCoins = MenuManager::totalscore(store);
    const std::int32_t haveGold = MenuManager::golds(store);
    // Both balances are checked before either is written. When both fall short, RunShort() is told
    // about the coins.
    if (haveCoins < coins || haveGold < gold) return ShopPanel::RunShort(haveCoins < coins, equipmentPanel ? &equipmentPanel->game_object() : nullptr,
                                                                "EquipmentUpdrade");

    {
        PrefBatch purchase(store);  // paid and delivered together, or not at all
        MenuManager::set_golds(store, haveGold - gold, e.random());
        MenuManager::set_totalscore(store, haveCoins - coins, e.random());
        upgradeValue = u + 1;
        set_counter(store, counter_key(), upgradeValue, e.random());
        if (equ_number == kFridgeNumber) store.set_int("Fridge", 1);
    }
    ShowPips();
    if (EquipmentPanel* panel = equipmentPanel.get()) panel->CallDecrementCoin();
    OnClickToShow();
}

}  // namespace sk
