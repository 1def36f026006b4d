#include "menu/Loader.h"

#include <spdlog/spdlog.h>

#include "core/LoadingHints.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace sk {

void Loader::awake() {
    _instance = this;
    GameObject& self = game_object();
    // Only a whole screen of its own can outlive the scene; a loader inside another canvas goes
    // with it.
    if (!self.parent()) self.keep_across_scenes = true;
}

void Loader::on_enable() {
    issued_ = false;
    if (loader) loader->fill_amount = kStartFill;
    rand = engine().random().range_int(0, 8);
    if (loader_text) loader_text->set_text(loading_hint(rand));
}

void Loader::update() {
    if (issued_) {
        // The scene was replaced at the end of the frame that asked for it: this is the new one.
        engine().destroy(game_object());
        return;
    }
    if (!loader) return;
    loader->fill_amount += kFillPerFrame;
    if (loader->fill_amount >= kLoadAt) Load();
}

void Loader::Load() {
    Engine& e = engine();
    if (!levelToLoad.empty()) e.load_scene(levelToLoad);
    if (e.scene_load_pending()) {
        issued_ = true;
        return;
    }
    // No such scene in this build: take the screen away rather than leave the player stuck on it.
    spdlog::warn("loading screen: no scene '{}' to load; the player stays here", levelToLoad);
    game_object().keep_across_scenes = false;
    game_object().set_active(false);
    if (MenuManager* menu = MenuManager::_instance.get()) menu->ShowMessage("这个摊位即将开张，敬请期待！");
}

}  // namespace sk
