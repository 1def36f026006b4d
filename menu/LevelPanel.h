#pragma once
// The level panel of the menu scene: the chosen country's ten level buttons and the balances.
#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class Label;

class LevelPanel final : public Component {
public:
    Ref<Label> totalCoinsText, totalGoldText;
    Ref<Label> countryText;  // the heading: whose levels these are

    void on_enable() override;
};

}  // namespace sk
