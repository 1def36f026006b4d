#pragma once
// The front page's gold bar and coin counts, decoded from the store whenever they change.
#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class Label;

class MenuBalances final : public Component {
public:
    Ref<Label> goldText, coinsText;

    void on_enable() override { Refresh(); }
    void update() override { Refresh(); }
    void Refresh();
};

}  // namespace sk
