/*
 * Leaves the loading to the scene's loading screen if a live root object carries one, and
 * otherwise loads directly.
 */
#include "menu/SceneChange.h"

#include "menu/Loader.h"
#include "platform/engine.h"

namespace sk {

bool go_to_scene(Engine& e, std::string_view scene) {
    for (GameObject* root : e.roots()) {
        if (root->name != kLoadingScreenName || root->destroyed()) continue;
        if (root->get_in_children<Loader>()) {
            // The target is set before the screen wakes, so it is in place when the Loader starts.
            Loader::levelToLoad = std::string(scene);
            root->set_active(true);
            return true;
        }
    }
    e.load_scene(scene);
    return e.scene_load_pending();
}

}  // namespace sk
