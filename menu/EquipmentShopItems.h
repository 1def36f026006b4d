#pragma once
// One piece of equipment on the equipment shop: its level (0 to 2, in the counter named after
// it), the pips that show it, and the pictures, capacities and prices of its next levels. Pressed,
// it becomes the panel's shown item; the panel's buy button then buys its next level.
#include <array>
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class EquipmentPanel;

class EquipmentShopItems final : public Component {
public:
    static constexpr std::int32_t kLastLevel = 2;
    static constexpr std::int32_t kFridgeNumber = 10;

    std::array<Ref<GameObject>, 3> upgradeNoImages;    // pip i shows at level i and above
    std::array<std::string, 2> upgradeImages;          // the next level's picture at level 0, 1
    std::array<std::int32_t, 2> coinsToUpgradeLevel{};  // from level i to i + 1
    std::array<std::int32_t, 2> goldToUpgradeLevel{};   // 0 or less: coins only
    std::array<std::string, 3> upgradeValues;          // the capacity at level 0, 1, 2
    Ref<EquipmentPanel> equipmentPanel;
    std::string myName;  // the counter's name without "Upgrade"
    std::int32_t upgradeValue = 0;
    std::int32_t equ_number = 0;  // indexes the help lines; the Italy fridge is 10
    std::string displayName;      // the item's name shown above its picture

    void on_enable() override;
    void OnClickToShow();
    void OnPurchase();

    std::string counter_key() const { return myName + "Upgrade"; }
    bool fridge_owned() const;

private:
    void ShowPips();
};

}  // namespace sk
