/*
 * Decides whether the upgrades hub may open over a running day, matches the button's visibility to
 * that every frame, and opens the hub on a press.
 */
#include "menu/GameUpgrade.h"

#include "core/Stand.h"
#include "core/UIManager.h"
#include "menu/ReportClick.h"
#include "specials/TutorialPanel.h"

namespace sk {

bool hub_may_open_over_day() {
    const UIManager* hud = UIManager::_instance.get();
    return hud && !hud->ending && current_stand_tutorial_end() && !TutorialPanel::popupPanelActive;
}

void open_hub_over_day() {
    // Tested again at the press; passing also guarantees the UIManager instance used next.
    if (!hub_may_open_over_day()) return;
    UIManager::_instance->UpgradePanel();
    report_click("UpgradePanel");
}

void GameUpgrade::update() {
    const bool may = hub_may_open_over_day();
    if (button && button->active_self() != may) button->set_active(may);
}

void GameUpgrade::OpenUpgradePanel(int /*type*/) { open_hub_over_day(); }

}  // namespace sk
