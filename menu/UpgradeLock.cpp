#include "menu/UpgradeLock.h"

#include "core/UIManager.h"
#include "menu/ReportClick.h"

namespace sk {

void UpgradeLock::on_touch_down() {
    UIManager* hud = UIManager::_instance.get();
    // Once the day is over the end-of-day panel has its own upgrades button.
    if (!hud || hud->ending) return;
    hud->UpgradePanel();
    report_click("UpgradePanel");
}

}  // namespace sk
