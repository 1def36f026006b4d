/*
 * Passes a touch on the locked spot to the shared hub opener.
 */
#include "menu/UpgradeLock.h"

#include "menu/GameUpgrade.h"

namespace sk {

void UpgradeLock::on_touch_down() { open_hub_over_day(); }

}  // namespace sk
