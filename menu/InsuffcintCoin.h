#pragma once
// The insufficient-funds popups ("InsufficinetCoin", "InsufficinetGold"): on to the gold panel,
// or close and stay in the shop.
#include "platform/component.h"

namespace sk {

class InsuffcintCoin final : public Component {
public:
    void on_enable() override;
    void Gold();
    void Close();
};

}  // namespace sk
