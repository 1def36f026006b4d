#pragma once
// The bell, whistle and handcuff-for-coins offers: the level 5 bell trial, the level 7 bell
// purchase, and the whistle offer after a day with a customer who walked off without paying.
// Buying the whistle or handcuffs here starts the level again with the item in place, so the offer
// asks first on its confirmation card; only a "yes" there pays.
#include <cstdint>

#include "platform/ref.h"
#include "specials/OfferPanel.h"
#include "specials/SpecialPrices.h"

namespace sk {

class Belltry final : public OfferPanel {
public:
    // The bell offers hold the day's automatic arrivals while they are pending; closing one,
    // however it closes, lets the arrivals go on (a day without arrivals can no longer be won).
    bool releasesArrivals = false;
    std::int32_t bellPrice = special_prices::kBellGold;
    std::int32_t whistlePrice = special_prices::kWhistleGold;
    std::int32_t handcuffPrice = special_prices::kHandcuffCoins;
    // The card asking before a purchase that starts the level again; without one the purchase
    // goes through at once.
    Ref<GameObject> confirmPanel;

    void on_disable() override;

    void ActiveBell();
    void BuyBell();
    void BuyWhistle();
    void Buyhandcuff();
    void IAP();
    void SetFalse();
    void PlayON();
    void GetCoins();
    // The confirmation card's buttons.
    void ConfirmPurchase();
    void CancelPurchase();

private:
    enum class Pending { None, Whistle, Handcuff };
    // Shows the card for `what`; true while the purchase waits for the player's answer.
    bool AsksFirst(Pending what);
    Pending pending_ = Pending::None;
    bool confirmed_ = false;
};

}  // namespace sk
