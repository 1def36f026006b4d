#pragma once
// The front page's gold bar and coin counts, decoded from the store whenever they change.
#include <cstdint>

#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class Label;

class MenuBalances final : public Component {
public:
    Ref<Label> goldText, coinsText;

    void on_enable() override { Refresh(); }
    void update() override;
    void Refresh();

private:
    // The store's revision the labels were last decoded at: an unchanged store is not decoded
    // again, however long its counter texts are.
    std::uint64_t shown_revision_ = 0;
};

}  // namespace sk
