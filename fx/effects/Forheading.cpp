/*
 * Schedules its own hiding by name on each enable; the invoke table ties that name to the method.
 */
#include "fx/effects/Forheading.h"

#include "platform/game_object.h"

namespace sk {

std::span<const InvokeBinding> Forheading::invoke_table() const {
    static constexpr InvokeBinding table[] = {SK_INVOKABLE(Forheading, deactive)};
    return table;
}

void Forheading::on_enable() { invoke("deactive", kShownSeconds); }

void Forheading::deactive() { game_object().set_active(false); }

}  // namespace sk
