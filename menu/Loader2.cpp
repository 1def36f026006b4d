/*
 * Fills the bar and hands over once at 0.9; enabling the object again rearms it.
 */
#include "menu/Loader2.h"

#include "core/LoadingHints.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace sk {

void Loader2::on_enable() {
    done_ = false;
    if (loader) loader->fill_amount = kStartFill;
    rand = engine().random().range_int(0, 8);
    if (loader_text) loader_text->set_text(loading_hint(rand));
}

void Loader2::update() {
    if (done_ || !loader) return;
    // The step is per frame, not per second: from 0.01 to 0.9 takes about 60 frames.
    loader->fill_amount += kFillPerFrame;
    if (loader->fill_amount < kDoneAt) return;
    done_ = true;  // the panel opens once per showing
    // With neither a callback nor a menu, the bar hides itself instead of staying up.
    if (onFilled)
        onFilled();
    else if (MenuManager* menu = MenuManager::_instance.get())
        menu->Achievments();
    else
        game_object().set_active(false);
}

}  // namespace sk
