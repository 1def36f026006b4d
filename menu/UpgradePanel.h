#pragma once
// The upgrades hub (template "UpgradePanel"): the balances, an introduction the first time, and
// four tabs to the equipment, decoration, special-items and gold panels. Opened inside a day it
// stops the day; closing it goes back to where the player came from (the menu, the end-of-day
// panel, or the running day, whose stand then applies what was bought).
#include "menu/ShopPanel.h"

namespace sk {

class UpgradePanel final : public ShopPanel {
public:
    Ref<GameObject> popup_panel;  // the introduction popup, hidden by default

    void on_enable() override;

    // The four tabs.
    void EquipmentPanel();
    void DecorationlPanel();
    void SpecialPanel();
    void GoldPanel();
    void Close();

private:
    void Tab(std::string_view clickName, std::string_view templateName);
};

}  // namespace sk
