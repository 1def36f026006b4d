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
    const CustomerHandler* handler = CustomerHandler::_instance.get();
    // A non-payer still on the street when the clock ran out can no longer be caught: wait for it.
    if (handler && handler->non_payers_on_their_way() > 0) return;
    offered_ = true;  // decided once
    const bool gotAway = handler && handler->noOfEscapedCustomers > 0;
    if (gotAway && !owns_item(engine(), kWhistleKey)) invoke("OpenWhistleOffer", delay);
}

void WhistleOffer::OpenWhistleOffer() {
    // Checked again because the delay has passed since the decision: another scene may be loading,
    // or the whistle may be owned by now.
    if (engine().scene_load_pending() || owns_item(engine(), kWhistleKey)) return;
    if (UIManager::_instance) UIManager::_instance->Whistle();
}

}  // namespace sk
