#pragma once
// The equipment shop (template "EquipmentUpdrade"): one tile per piece of equipment of the four
// stands, the selected tile's next level with its picture, capacity and prices, and the one buy
// button, bound to the tile shown. A country's tiles stay under their locks until it is open.
#include <array>
#include <string>

#include "menu/ShopPanel.h"

namespace sk {

class Image;

class EquipmentPanel final : public ShopPanel {
public:
    Ref<Image> upgradeImage;      // the selected item's next level
    Ref<GameObject> goldObject;   // the gold price, hidden when the level costs coins only
    Ref<Label> coinsText, goldText;
    Ref<Label> upgradeValueText;  // the selected item's capacity
    Ref<GameObject> purchaseButton;
    Ref<GameObject> help_bttn;    // pulses while an item is shown
    std::array<Ref<GameObject>, 4> China_, Italy_, Aus_;  // China_1 to China_4, ... (lock overlays)
    Ref<Label> itemTitle;         // the selected item's name
    Ref<GameObject> selectionMark;  // the frame over the selected tile
    Ref<Label> nextCaption;         // "升级后" over the next level; says so when nothing is left to buy
    Ref<GameObject> prices;         // the coin and gold prices, hidden when nothing is for sale

    static inline Ref<EquipmentPanel> _instance;

    void awake() override;
    void on_enable() override;
    void Close();

    static void reset_shared() { _instance.reset(); }
};

}  // namespace sk
