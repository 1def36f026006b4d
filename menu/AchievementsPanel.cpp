/*
 * Stops a level's time when the panel wakes and gives it back on closing or on destruction,
 * whichever comes first.
 */
#include "menu/AchievementsPanel.h"

#include "core/UIManager.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"

namespace sk {

void AchievementsPanel::awake() {
    if (MenuManager::_instance || !UIManager::_instance) return;
    timeStop_.hold(engine());
}

void AchievementsPanel::on_destroy() { ReleaseTime(); }

// The held check lets both paths call this: Close releases the time, then destroying the panel
// brings on_destroy here with nothing held.
void AchievementsPanel::ReleaseTime() {
    if (timeStop_.held()) timeStop_.release(engine());
}

void AchievementsPanel::Close() {
    if (MenuManager* menu = MenuManager::_instance.get()) {
        menu->EnableFadePanel();
    } else if (UIManager* hud = UIManager::_instance.get()) {
        if (hud->ending && hud->gameOverPanel) hud->gameOverPanel->set_active(true);
        ReleaseTime();  // before the flash, which only plays while time runs
        hud->EnableFadePanel();
    }
    engine().destroy(game_object());
}

}  // namespace sk
