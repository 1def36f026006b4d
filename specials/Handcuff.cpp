#include "specials/Handcuff.h"

#include <string>

#include "core/Stand.h"
#include "core/Thief.h"
#include "core/UIManager.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "specials/SpecialPurchase.h"

namespace sk {

void Handcuff::on_enable() {
    OfferPanel::on_enable();
    if (stolentext) stolentext->set_text(std::to_string(Thief::_instance ? Thief::_instance->coinsStolen : 0));
}

void Handcuff::Buyhandcuff() {
    // Price and item in one write: a run killed between them must not take the price for nothing.
    PrefBatch purchase(engine().store());
    if (spend_coins(engine(), handcuffPrice)) {
        const std::int32_t owned = add_handcuff(engine());
        if (Stand* stand = Stand::loaded(); owned > 0 && stand && stand->handcuff) stand->handcuff->set_active(true);
        Close();
    } else {
        // Closed first, so the earn offer comes over whatever this offer had taken the place of.
        Close();
        if (UIManager::_instance) UIManager::_instance->EarnCoin();
    }
}

void Handcuff::Cross() { Close(); }

}  // namespace sk
