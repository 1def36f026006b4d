#include "specials/Handcuff.h"

#include <string>

#include "core/Thief.h"
#include "core/UIManager.h"
#include "kitchen/Stand.h"
#include "platform/ui.h"
#include "specials/SpecialPurchase.h"

namespace sk {

void Handcuff::on_enable() {
    OfferPanel::on_enable();
    if (stolentext) stolentext->set_text(std::to_string(Thief::_instance ? Thief::_instance->coinsStolen : 0));
}

void Handcuff::Buyhandcuff() {
    if (spend_coins(engine(), handcuffPrice)) {
        const std::int32_t owned = add_handcuff(engine());
        if (Stand* stand = Stand::loaded(); owned > 0 && stand && stand->handcuff) stand->handcuff->set_active(true);
    } else if (UIManager::_instance) {
        UIManager::_instance->EarnCoin();
    }
    Close();
}

void Handcuff::Cross() { Close(); }

}  // namespace sk
