#include "specials/Belltry.h"

#include "core/CustomerHandler.h"
#include "core/UIManager.h"
#include "kitchen/Stand.h"
#include "platform/engine.h"
#include "specials/SpecialPurchase.h"

namespace sk {

namespace {

void show_stand_bell() {
    if (Stand* stand = Stand::loaded(); stand && stand->Bell) stand->Bell->set_active(true);
}

void resume_arrivals() {
    if (CustomerHandler::_instance) CustomerHandler::_instance->stop = false;
}

}  // namespace

void Belltry::on_disable() {
    OfferPanel::on_disable();
    if (releasesArrivals) resume_arrivals();
}

void Belltry::ActiveBell() {
    show_stand_bell();
    resume_arrivals();
    Close();
    // Only marks that the trial was taken: the bell is not owned, tomorrow it is gone again.
    engine().store().set_int(kBellTrialKey, 2);
}

void Belltry::BuyBell() {
    // Price and item in one write: a run killed between them must not take the price for nothing.
    PrefBatch purchase(engine().store());
    if (spend_golds(engine(), bellPrice)) {
        show_golds_in_hud(engine());
        store_owned(engine(), kBellKey);
        show_stand_bell();
        resume_arrivals();
    } else if (UIManager::_instance) {
        UIManager::_instance->EarnGold();
    }
    Close();
}

void Belltry::BuyWhistle() {
    if (engine().scene_load_pending()) return;  // already bought: the level is restarting
    PrefBatch purchase(engine().store());
    if (!spend_golds(engine(), whistlePrice)) {
        if (UIManager::_instance) UIManager::_instance->EarnGold();
        return;  // the offer stays open beneath the earn offer
    }
    store_owned(engine(), kWhistleKey);
    engine().reload_scene();
}

void Belltry::Buyhandcuff() {
    if (engine().scene_load_pending()) return;
    PrefBatch purchase(engine().store());
    if (spend_coins(engine(), handcuffPrice)) {
        add_handcuff(engine());
        engine().reload_scene();
    } else if (UIManager::_instance) {
        UIManager::_instance->EarnCoin();
    }
    Close();
}

void Belltry::IAP() {
    Close();
    if (UIManager::_instance) UIManager::_instance->IAPGold();
}

void Belltry::SetFalse() { Close(); }
void Belltry::PlayON() { Close(); }
void Belltry::GetCoins() { Close(); }

}  // namespace sk
