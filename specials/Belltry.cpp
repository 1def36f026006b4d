/*
 * Carries out the buttons of the special-item offers. Whistle and handcuff purchases go through
 * AsksFirst, which notes the choice in pending_ and shows the card; ConfirmPurchase then calls the
 * same buy method again with confirmed_ set. A player who cannot pay is sent to the HUD's earn
 * offer.
 */
#include "specials/Belltry.h"

#include "core/CustomerHandler.h"
#include "core/Stand.h"
#include "core/UIManager.h"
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
    // Only offers flagged as holding the arrivals release them here.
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
        Close();
    } else {
        // Closed before the earn offer opens, whereas BuyWhistle leaves its own offer open.
        Close();
        if (UIManager::_instance) UIManager::_instance->EarnGold();
    }
}

void Belltry::BuyWhistle() {
    if (engine().scene_load_pending()) return;  // already bought: the level is restarting
    // Checked before the card, so the player is not asked to confirm something they cannot pay
    // for; nothing is taken yet.
    if (!can_pay_golds(engine(), whistlePrice)) {
        if (UIManager::_instance) UIManager::_instance->EarnGold();
        return;  // the offer stays open beneath the earn offer
    }
    if (AsksFirst(Pending::Whistle)) return;
    // Opened only once the purchase is settled, so price and item are written together.
    PrefBatch purchase(engine().store());
    if (!spend_golds(engine(), whistlePrice)) return;
    store_owned(engine(), kWhistleKey);
    engine().reload_scene();
}

void Belltry::Buyhandcuff() {
    // A second press while the reload is pending would otherwise pay twice.
    if (engine().scene_load_pending()) return;
    if (!can_pay_coins(engine(), handcuffPrice)) {
        Close();
        if (UIManager::_instance) UIManager::_instance->EarnCoin();
        return;
    }
    if (AsksFirst(Pending::Handcuff)) return;
    PrefBatch purchase(engine().store());
    if (spend_coins(engine(), handcuffPrice)) {
        add_handcuff(engine());
        engine().reload_scene();
    }
    Close();
}

bool Belltry::AsksFirst(Pending what) {
    // False lets the caller pay now: either there is no card, or this is the repeat call from
    // ConfirmPurchase.
    if (!confirmPanel || confirmed_) return false;
    pending_ = what;
    confirmPanel->set_as_last_sibling();
    confirmPanel->set_active(true);
    return true;
}

void Belltry::ConfirmPurchase() {
    const Pending what = pending_;
    // Cleared before buying, so a repeated press on the card finds None and buys nothing.
    pending_ = Pending::None;
    if (confirmPanel) confirmPanel->set_active(false);
    // Set only around the repeat call; left on, it would let the next purchase skip the card.
    confirmed_ = true;
    if (what == Pending::Whistle) BuyWhistle();
    if (what == Pending::Handcuff) Buyhandcuff();
    confirmed_ = false;
}

// Drops the choice and hides the card, but leaves the offer itself open.
void Belltry::CancelPurchase() {
    pending_ = Pending::None;
    if (confirmPanel) confirmPanel->set_active(false);
}

void Belltry::IAP() {
    Close();
    if (UIManager::_instance) UIManager::_instance->IAPGold();
}

void Belltry::SetFalse() { Close(); }
void Belltry::PlayON() { Close(); }
void Belltry::GetCoins() { Close(); }

}  // namespace sk
