/*
 * Chooses between buy buttons and texts when the panel is enabled, then handles one purchase. Both
 * buy methods try to spend first; if the total is too low they ask the HUD for its earn offer
 * instead, and either way the panel closes.
 */
#include "specials/RadioChech.h"

#include "core/UIManager.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"
#include "specials/SpecialPurchase.h"

namespace sk {

namespace {

void show(const Ref<GameObject>& o, bool on) {
    if (o) o->set_active(on);
}

}  // namespace

void RadioChech::on_enable() {
    const bool cupcakesLeft = MenuManager::cupcakeNo > 0;
    show(cup_bttn, !cupcakesLeft);
    show(cupcake_text, cupcakesLeft);
    const bool radioOwned = owns_item(engine(), kRadioKey);
    show(radio_text, radioOwned);
    show(radio_bttn, !radioOwned);
}

void RadioChech::BuyRadio() {
    // Price and item in one write: a run killed between them must not take the price for nothing.
    PrefBatch purchase(engine().store());
    if (spend_golds(engine(), radioPrice)) {
        show_golds_in_hud(engine());
        store_owned(engine(), kRadioKey);
    } else if (UIManager::_instance) {
        UIManager::_instance->EarnGold();
    }
    Close();
}

void RadioChech::BuyCupcake() {
    // Groups the coin total and the cupcake count, as in BuyRadio.
    PrefBatch purchase(engine().store());
    if (spend_coins(engine(), cupcakePrice))
        refill_cupcakes(engine(), cupcakeRefill);
    else if (UIManager::_instance)
        UIManager::_instance->EarnCoin();
    Close();
}

void RadioChech::Close() {
    GameObject& panel = game_object();
    // A repeated call on a panel already destroyed ends here.
    if (panel.destroyed()) return;
    panel.set_active(false);
    engine().destroy(panel);
}

}  // namespace sk
