#include "menu/Pause.h"

#include <spdlog/spdlog.h>

#include "core/TimeStop.h"
#include "core/UIManager.h"
#include "platform/engine.h"

namespace sk {

void Pause::Resume() {
    game_object().set_active(false);
    spdlog::debug("Resume");
    // The level's HUD holds the pause; without one, time runs unless a panel still stops it.
    if (UIManager* hud = UIManager::_instance.get())
        hud->Resume();
    else if (TimeStop::holders() == 0)
        engine().set_time_scale(1);
}

void Pause::Restart() {
    engine().load_scene(engine().scene_index());
    spdlog::debug("Restart");
    engine().set_time_scale(1);
}

void Pause::MenuPanel() { engine().instantiate("EnvPanel", &game_object()); }

void Pause::ForDestroy() { engine().destroy(game_object()); }

}  // namespace sk
