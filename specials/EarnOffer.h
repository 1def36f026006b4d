#pragma once
// The earn offers a level opens when the player lacks gold bars ("EarnGold") or coins
// ("EarnCoin") for a special item: a rewarded video through the host bridge grants a fixed
// amount, shown at once on the offer and in the HUD. Open offers stop the day like the others.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ref.h"
#include "specials/OfferPanel.h"

namespace sk {

class Label;

class EarnOffer : public OfferPanel {
public:
    std::int32_t reward = 0;  // gold bars or coins per video (set by the template)
    Ref<Label> balanceText;   // what the player holds now

    void on_enable() override;

    // The video button: asks the host for a rewarded video for this offer.
    void WatchVideo();
    // The close button.
    void Cross();

protected:
    EarnOffer() = default;
    // Adds the reward to the stored total, shows the new balance and closes.
    void Grant();
    virtual std::int32_t balance() const = 0;
    virtual void add_to_balance(std::int32_t amount) = 0;
    virtual std::string_view handler_class() const = 0;
    virtual std::string_view handler_method() const = 0;
    virtual std::string balance_line(std::int32_t held) const = 0;
};

class EarnGold final : public EarnOffer {
public:
    void awake() override;
    void EarnGoldCallBack() { Grant(); }

private:
    std::int32_t balance() const override;
    void add_to_balance(std::int32_t amount) override;
    std::string_view handler_class() const override { return "EarnGold"; }
    std::string_view handler_method() const override { return "EarnGoldCallBack"; }
    std::string balance_line(std::int32_t held) const override;
};

class EarnCoin final : public EarnOffer {
public:
    void awake() override;
    void EarnCoinCallBack() { Grant(); }

private:
    std::int32_t balance() const override;
    void add_to_balance(std::int32_t amount) override;
    std::string_view handler_class() const override { return "EarnCoin"; }
    std::string_view handler_method() const override { return "EarnCoinCallBack"; }
    std::string balance_line(std::int32_t held) const override;
};

}  // namespace sk
