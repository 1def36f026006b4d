/*
 * Compares the stored "claimvalue" with the marker's state and switches the marker when the two
 * differ.
 */
#include "core/ClaimsWaitingMarker.h"

#include "platform/engine.h"

namespace sk {

void ClaimsWaitingMarker::update() {
    if (!marker) return;
    const bool waiting = engine().store().get_int("claimvalue", 0) > 0;
    if (marker->active_self() != waiting) marker->set_active(waiting);
}

}  // namespace sk
