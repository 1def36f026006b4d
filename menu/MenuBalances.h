#pragma once
// The front page's gold bar and coin counts, decoded from the store whenever they change.
#include <cstdint>

#include "core/progress/BalanceWatch.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class Label;

class MenuBalances final : public Component {
public:
    Ref<Label> goldText, coinsText;

    void on_enable() override { Refresh(); }
    void update() override { Show(false); }
    void Refresh() { Show(true); }

private:
    void Show(bool always);
    BalanceWatch golds_{BalanceWatch::Kind::Golds}, coins_{BalanceWatch::Kind::Coins};
};

}  // namespace sk
