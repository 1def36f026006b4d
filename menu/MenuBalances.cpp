/*
 * Writes the two balance labels, unconditionally on a refresh and otherwise only after a change.
 */
#include "menu/MenuBalances.h"

#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace sk {

void MenuBalances::Show(bool always) {
    const PrefStore& store = engine().store();
    bool goldChanged = false, coinsChanged = false;
    // Both watches are read on every call, even when `always` makes their change flags irrelevant.
    const std::int32_t gold = golds_.read(store, &goldChanged), coins = coins_.read(store, &coinsChanged);
    if (goldText && (always || goldChanged)) goldText->set_text(std::to_string(gold));
    if (coinsText && (always || coinsChanged)) coinsText->set_text(std::to_string(coins));
}

}  // namespace sk
