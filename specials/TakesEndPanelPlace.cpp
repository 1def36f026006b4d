/*
 * Hides the game-over panel while this object is enabled during the ending, and shows it again
 * afterwards.
 */
#include "specials/TakesEndPanelPlace.h"

#include "core/UIManager.h"
#include "platform/engine.h"

namespace sk {

void TakesEndPanelPlace::on_enable() {
    UIManager* hud = UIManager::_instance.get();
    if (took_ || !hud || !hud->ending || !hud->gameOverPanel || !hud->gameOverPanel->active_self()) return;
    took_ = true;
    hud->gameOverPanel->set_active(false);
}

void TakesEndPanelPlace::on_disable() {
    if (!took_) return;
    // Cleared before the early return, so a later enable can take the place again.
    took_ = false;
    UIManager* hud = UIManager::_instance.get();
    if (!hud || !hud->gameOverPanel || engine().scene_load_pending()) return;
    hud->gameOverPanel->set_active(true);
}

}  // namespace sk
