#include "kitchen/OnClickObject.h"

namespace sk {

void OnClickObject::on_touch_down() {
    // Callbacks added while these run wait for the next touch.
    const std::size_t n = onClick.size();
    for (std::size_t i = 0; i < n && i < onClick.size(); ++i)
        if (const auto& fn = onClick[i]) fn();
}

}  // namespace sk
