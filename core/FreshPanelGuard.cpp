/*
 * Enabling the panel raises the shield and zeroes a clock; each update then adds unscaled time and
 * lowers the shield at kSeconds.
 */
#include "core/FreshPanelGuard.h"

#include "platform/engine.h"
#include "platform/game_object.h"

namespace sk {

void FreshPanelGuard::on_enable() { Arm(); }

void FreshPanelGuard::Arm() {
    shown_ = 0;
    // A panel without a shield is left unguarded.
    if (!shield) return;
    shield->set_as_last_sibling();
    shield->set_active(true);
}

void FreshPanelGuard::update() {
    if (!shield || !shield->active_self()) return;
    shown_ += engine().time().unscaled_delta;
    if (shown_ >= kSeconds) shield->set_active(false);
}

bool FreshPanelGuard::guarding() const { return shield && shield->active_in_hierarchy(); }

}  // namespace sk
