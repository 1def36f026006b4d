/*
 * Watches for the HUD's ending flag, decides once whether the offer is due, and opens it through a
 * delayed invoke.
 */
#include "specials/WhistleOffer.h"

#include "core/CustomerHandler.h"
#include "core/UIManager.h"
#include "platform/engine.h"
#include "specials/SpecialPurchase.h"

namespace sk {

std::span<const InvokeBinding> WhistleOffer::invoke_table() const {
    static constexpr InvokeBinding table[] = {SK_INVOKABLE(WhistleOffer, OpenWhistleOffer)};
    return table;
}

void WhistleOffer::update() {
    if (offered_ || !UIManager::_instance || !UIManager::_instance->ending) return;
    offered_ = true;  // the day is over: decided once
    const bool walkOff = CustomerHandler::_instance && CustomerHandler::_instance->noOfUnpayingCustomers > 0;
    if (walkOff && !owns_item(engine(), kWhistleKey)) invoke("OpenWhistleOffer", delay);
}

void WhistleOffer::OpenWhistleOffer() {
    // Checked again because the delay has passed since the decision: another scene may be loading,
    // or the whistle may be owned by now.
    if (engine().scene_load_pending() || owns_item(engine(), kWhistleKey)) return;
    if (UIManager::_instance) UIManager::_instance->Whistle();
}

}  // namespace sk
