#pragma once
// The handcuff offer after a thief got away with coins on the late US levels: shows how many
// coins were stolen and sells one pair of handcuffs for coins, shown on the stand at once.
#include <cstdint>

#include "platform/ref.h"
#include "specials/OfferPanel.h"
#include "specials/SpecialPrices.h"

namespace sk {

class Label;

class Handcuff final : public OfferPanel {
public:
    Ref<Label> stolentext;              // the coins the thief stole
    std::int32_t handcuffPrice = special_prices::kHandcuffCoins;

    void on_enable() override;

    void Buyhandcuff();
    void Cross();
};

}  // namespace sk
