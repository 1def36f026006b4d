#include "specials/OfferTimeStop.h"

#include "core/UIManager.h"
#include "platform/engine.h"

namespace sk {

void OfferTimeStop::hold(Engine& e) {
    ++holders_;
    e.set_time_scale(0);
}

void OfferTimeStop::release(Engine& e) {
    if (holders_ > 0) --holders_;
    resume_if_free(e);
}

void OfferTimeStop::closed_without_hold(Engine& e) { resume_if_free(e); }

void OfferTimeStop::resume_if_free(Engine& e) {
    if (holders_ > 0) return;  // another offer is still open over the day
    // The pause panel keeps its own hold; it restores time itself when the player resumes.
    if (UIManager::_instance && UIManager::_instance->paused()) return;
    e.set_time_scale(1);
}

}  // namespace sk
