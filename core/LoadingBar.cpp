#include "core/LoadingBar.h"

#include <spdlog/spdlog.h>

#include "core/LoadingHints.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace sk {


void LoadingBar::on_enable() {
    done_ = false;
    if (bar) bar->fill_amount = 0.01f;
    if (hint) hint->set_text(loading_hint(engine().random().range_int(0, static_cast<int>(loading_hints().size()))));
}

void LoadingBar::update() {
    if (done_) return;
    if (bar) bar->fill_amount += fillPerFrame;
    if (bar && bar->fill_amount < 0.9f) return;
    done_ = true;  // the bar acts once, however long it stays shown
    if (!sceneToLoad.empty()) {
        engine().load_scene(sceneToLoad);
        // A scene that cannot be loaded must not leave the player behind a loading screen.
        if (!engine().scene_load_pending()) {
            spdlog::warn("loading '{}' is not possible; back to the level", sceneToLoad);
            game_object().set_active(false);
        }
    } else if (onFilled) {
        onFilled();
    }
}

}  // namespace sk
