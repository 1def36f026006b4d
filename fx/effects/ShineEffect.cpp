#include "fx/effects/ShineEffect.h"

#include "fx/effects/AnimationPlayer.h"
#include "platform/game_object.h"

namespace sk {

std::span<const InvokeBinding> ShineEffect::invoke_table() const {
    static constexpr InvokeBinding table[] = {SK_INVOKABLE(ShineEffect, ViewShine),
                                              SK_INVOKABLE(ShineEffect, HideShine)};
    return table;
}

void ShineEffect::on_enable() {
    // Shown by its own cycle, or again while a cycle is pending: that cycle goes on alone.
    if (!is_invoking("ViewShine") && !is_invoking("HideShine")) invoke("ViewShine", kShineSeconds);
}

void ShineEffect::ViewShine() {
    game_object().set_active(false);
    disable_animation(game_object());
    invoke("HideShine", kRestSeconds);
}

void ShineEffect::HideShine() {
    game_object().set_active(true);
    enable_animation(game_object(), "shine");
    if (!is_invoking("ViewShine")) invoke("ViewShine", kShineSeconds);
}

}  // namespace sk
