#include "kitchen/OnClickObject.h"

namespace sk {

void OnClickObject::on_touch_down() {
    // Each callback runs from a copy, so one that adds callbacks cannot pull the list from under
    // itself; the added ones wait for the next touch.
    const std::size_t n = onClick.size();
    for (std::size_t i = 0; i < n && i < onClick.size(); ++i) {
        const auto fn = onClick[i];
        if (fn) fn();
    }
}

}  // namespace sk
