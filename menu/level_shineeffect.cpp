#include "menu/level_shineeffect.h"

#include "fx/effects/AnimationPlayer.h"
#include "platform/game_object.h"

namespace sk {

std::span<const InvokeBinding> level_shineeffect::invoke_table() const {
    static constexpr InvokeBinding table[] = {SK_INVOKABLE(level_shineeffect, ViewShine),
                                              SK_INVOKABLE(level_shineeffect, HideShine)};
    return table;
}

void level_shineeffect::on_enable() {
    // Shown again by its own cycle, or while a cycle is pending: that cycle goes on alone.
    if (!is_invoking("ViewShine") && !is_invoking("HideShine")) invoke("ViewShine", kShineSeconds);
}

void level_shineeffect::ViewShine() {
    game_object().set_active(false);
    disable_animation(game_object());
    invoke("HideShine", kRestSeconds);
}

void level_shineeffect::HideShine() {
    game_object().set_active(true);
    enable_animation(game_object(), "shine");
    if (!is_invoking("ViewShine")) invoke("ViewShine", kShineSeconds);
}

}  // namespace sk
