#include "menu/UpgradeLock.h"

#include "core/UIManager.h"
#include "kitchen/Stand.h"
#include "menu/ReportClick.h"
#include "specials/TutorialPanel.h"

namespace sk {

void UpgradeLock::on_touch_down() {
    UIManager* hud = UIManager::_instance.get();
    // Once the day is over the end-of-day panel has its own upgrades button. While the guided
    // start or a bubble holds the day, the hub would release the day under them on closing.
    if (!hud || hud->ending || !current_stand_tutorial_end() || TutorialPanel::popupPanelActive) return;
    hud->UpgradePanel();
    report_click("UpgradePanel");
}

}  // namespace sk
