/*
 * Leads from a shortage popup on to the gold panel, or closes it and leaves the shop in place.
 */
#include "menu/InsuffcintCoin.h"

#include "core/UIManager.h"
#include "menu/MenuManager.h"
#include "menu/ReportClick.h"
#include "menu/ShopPanel.h"
#include "platform/engine.h"

namespace sk {

void InsuffcintCoin::on_enable() { game_object().set_as_last_sibling(); }

void InsuffcintCoin::Gold() {
    report_click("GoldPanel");
    Engine& e = engine();
    // Made before the popup is destroyed, since it takes the popup's parent.
    GameObject* gold = e.instantiate("GoldPanel", game_object().parent());
    MenuManager* menu = MenuManager::_instance.get();
    if (!menu)
        if (UIManager* hud = UIManager::_instance.get()) hud->EnableFadePanel();
    e.destroy(game_object());
    // The gold panel re-creates the shop when it closes; with no gold panel the shop stays.
    if (menu && gold && menu->lastPanel) e.destroy(*menu->lastPanel);
}

// Forgets the shop that ran short. Gold() keeps lastPanelName instead, because GoldPanel::Cross()
// reads it to find the way back.
void InsuffcintCoin::Close() {
    report_click("CloseSuffcint");
    ShopPanel::shortShop.reset();
    if (MenuManager* menu = MenuManager::_instance.get()) {
        menu->lastPanel.reset();
        menu->lastPanelName.clear();
    }
    engine().destroy(game_object());
}

}  // namespace sk
