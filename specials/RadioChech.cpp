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
        Close();
    } else {
        // Closed first, so the earn offer takes the end of day's place in its turn.
        Close();
        if (UIManager::_instance) UIManager::_instance->EarnGold();
    }
}

void RadioChech::BuyCupcake() {
    PrefBatch purchase(engine().store());
    const bool paid = spend_coins(engine(), cupcakePrice);
    if (paid) refill_cupcakes(engine(), cupcakeRefill);
    Close();
    if (!paid && UIManager::_instance) UIManager::_instance->EarnCoin();
}

void RadioChech::Close() {
    GameObject& panel = game_object();
    // A repeated call on a panel already destroyed ends here.
    if (panel.destroyed()) return;
    panel.set_active(false);
    engine().destroy(panel);
}

}  // namespace sk
