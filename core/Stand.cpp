/*
 * Keeps one shared link to the stand that woke last, which loaded() hands out, or null when there
 * is none. Special items are only switched on here, from stored keys and counts, never hidden. The
 * closing functions read the loaded stand's own flag or go through the flags in the registry's
 * entries, which need no live stand.
 */
#include "core/Stand.h"

#include "core/StandRegistry.h"
#include "core/progress/SpecialItemCounts.h"
#include "platform/engine.h"

namespace sk {

Stand* Stand::loaded() { return loaded_.get(); }

void Stand::awake() { loaded_ = this; }

void Stand::ShowOwnedSpecials() {
    ShowOwnedSpecialItems();
    if (GameObject* cake = cupcake_object(); cake && SpecialItemCounts::cupcakeNo > 0) cake->set_active(true);
}

void Stand::ShowOwnedSpecialItems() {
    const PrefStore& store = engine().store();
    const auto show = [](const Ref<GameObject>& o, bool owned) {
        if (o && owned) o->set_active(true);
    };
    show(Radio, store.has_key("Radio"));
    show(whistle, store.has_key("Whistle"));
    show(Bell, store.has_key("Bell"));
    show(handcuff, SpecialItemCounts::handcuffNo > 0);
}

void Stand::on_destroy() {
    // Another stand may have woken before this one is destroyed, and its link must survive.
    if (loaded_ == this) loaded_.reset();
}

bool current_stand_tutorial_end() {
    const Stand* stand = Stand::loaded();
    return stand && stand->tutorial_end();
}

// Each stand's guided-start flag outlives its scene.
bool any_stand_tutorial_end() {
    for (const StandEntry* stand : registered_stands())
        if (stand->guidedStartFlag && *stand->guidedStartFlag) return true;
    return false;
}

void clear_stand_tutorial_ends() {
    for (const StandEntry* stand : registered_stands())
        if (stand->guidedStartFlag) *stand->guidedStartFlag = false;
}

}  // namespace sk
