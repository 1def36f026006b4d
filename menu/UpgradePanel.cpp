#include "menu/UpgradePanel.h"

#include "core/Stand.h"
#include "core/UIManager.h"
#include "fx/SoundManager.h"
#include "menu/MenuManager.h"
#include "menu/ReportClick.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "specials/TutorialPanel.h"

namespace sk {

void UpgradePanel::on_enable() {
    PrefStore& store = engine().store();
    if (store.get_int("Active", 0) == 0) {
        store.set_int("Active", 1);
        if (popup_panel) popup_panel->set_active(true);
    }
    if (store.get_int("Upgrade2", 0) != 2 && UIManager::_instance) {
        store.set_int("Upgrade2", 2);
        if (popup_panel) popup_panel->set_active(true);
    }
    ShowBalances();
    TutorialPanel::popupPanelActive = true;
}

void UpgradePanel::Tab(std::string_view clickName, std::string_view templateName) {
    report_click(clickName);
    SwitchTo(templateName);
}

void UpgradePanel::EquipmentPanel() { Tab("EquipmentPanel", "EquipmentUpdrade"); }
void UpgradePanel::DecorationlPanel() { Tab("DecorationPanel", "DecorationPanel"); }
void UpgradePanel::SpecialPanel() { Tab("SpecialPanel", "SpecialPanel"); }
void UpgradePanel::GoldPanel() { Tab("GoldPanel", "GoldPanel"); }

void UpgradePanel::Close() {
    GameObject& hub = game_object();
    if (hub.destroyed()) return;
    Engine& e = engine();
    UIManager* hud = UIManager::_instance.get();
    if (MenuManager* menu = MenuManager::_instance.get()) {
        menu->EnableFadePanel();
    } else if (hud && hud->ending) {
        if (hud->gameOverPanel) hud->gameOverPanel->set_active(true);
    } else if (Stand* stand = Stand::loaded()) {
        stand->RefreshUpgrade();  // what was bought applies to the running day at once
        stand->ShowOwnedSpecials();
    }
    // Time runs again unless another panel (the pause panel, an offer) still stops it.
    LetTimeRun();
    if (hud) {
        // Gold spent in the shops shows on the day's counter at once.
        if (hud->goldText) hud->goldText->set_text(std::to_string(MenuManager::golds(e.store())));
        hud->EnableFadePanel();
    }
    if (UIManager::upgrade_ground_sound) SoundManager::SetMuted(e, false);  // muted while the hub was open
    TutorialPanel::popupPanelActive = false;
    e.destroy(hub);
}

}  // namespace sk
