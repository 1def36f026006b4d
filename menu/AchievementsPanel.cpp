#include "menu/AchievementsPanel.h"

#include "core/UIManager.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"
#include "specials/OfferTimeStop.h"

namespace sk {

void AchievementsPanel::awake() {
    if (MenuManager::_instance || !UIManager::_instance) return;
    OfferTimeStop::hold(engine());
    holdsTime_ = true;
}

void AchievementsPanel::on_destroy() { ReleaseTime(); }

void AchievementsPanel::ReleaseTime() {
    if (!holdsTime_) return;
    holdsTime_ = false;
    OfferTimeStop::release(engine());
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
