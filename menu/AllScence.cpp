#include "menu/AllScence.h"

#include "menu/Loader.h"
#include "platform/engine.h"

namespace sk {

void AllScence::awake() {
    _instance = this;
    if (loader && !loader->parent()) loader->keep_across_scenes = true;
}

void AllScence::on_destroy() {
    // The scene is going: a screen that is not carrying the player to the next one goes too.
    if (!loader || loader->destroyed()) return;
    const Loader* l = loader->get_in_children<Loader>();
    if (!loader->active_in_hierarchy() || !l || !l->loading()) engine().destroy(*loader);
}

}  // namespace sk
