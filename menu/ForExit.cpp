#include "menu/ForExit.h"

#include "menu/MenuManager.h"
#include "platform/engine.h"

namespace sk {

void ForExit::awake() { _instance = this; }

void ForExit::update() {
    if (!engine().input().back_pressed()) return;
    if (MenuManager* menu = MenuManager::_instance.get()) menu->Exitpanel();
}

}  // namespace sk
