#pragma once
// The radio and cupcake offer after the second failed day at the fourth US level: the radio for
// gold bars (when not owned) and a refill of three cupcakes for coins (when none are left).
#include <cstdint>

#include "platform/component.h"
#include "platform/ref.h"
#include "specials/SpecialPrices.h"

namespace sk {

class RadioChech final : public Component {
public:
    Ref<GameObject> radio_bttn, cup_bttn;      // the buy buttons
    Ref<GameObject> radio_text, cupcake_text;  // shown instead when owned / while some are left
    std::int32_t radioPrice = special_prices::kRadioGold;
    std::int32_t cupcakePrice = special_prices::kCupcakeCoins;
    std::int32_t cupcakeRefill = 3;            // a purchase sets the count to this, not adds it

    void on_enable() override;

    void BuyRadio();
    void BuyCupcake();
    // The cross button.
    void Close();
};

}  // namespace sk
