#include "menu/ForExit.h"

#include "core/BackKey.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"

namespace sk {

void ForExit::awake() { _instance = this; }

void ForExit::update() {
    if (!engine().input().back_pressed()) return;
    // The topmost panel or popup closes first; the exit question comes only over a bare menu.
    if (press_back_button(engine())) return;
    if (MenuManager* menu = MenuManager::_instance.get()) menu->Exitpanel();
}

}  // namespace sk
