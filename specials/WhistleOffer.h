#pragma once
// Opens the whistle offer at the end of a day in which a customer got away without paying (walked
// off and was not caught), while the whistle is not owned: the whistle would have told the player.
// Non-payers still walking off when the day ends are waited for. Once a day.
#include <span>

#include "platform/component.h"

namespace sk {

class WhistleOffer final : public Component {
public:
    // Seconds after the day ends (the earnings bar fills first).
    double delay = 2.0;

    void update() override;
    std::span<const InvokeBinding> invoke_table() const override;

    void OpenWhistleOffer();
    bool offered() const { return offered_; }

private:
    bool offered_ = false;
};

}  // namespace sk
