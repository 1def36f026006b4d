#include "specials/OfferPanel.h"

#include "platform/engine.h"
#include "specials/OfferTimeStop.h"

namespace sk {

std::span<const InvokeBinding> OfferPanel::invoke_table() const {
    static constexpr InvokeBinding table[] = {SK_INVOKABLE(OfferPanel, Timestop)};
    return table;
}

void OfferPanel::on_enable() {
    if (!stopsTime) return;
    cancel_invoke("Timestop");
    invoke("Timestop", kTimestopDelay);
}

void OfferPanel::on_disable() {
    // Scheduled calls outlive hiding: a stop still pending would freeze a day with no panel open.
    cancel_invoke("Timestop");
    if (holdingTime_) {
        holdingTime_ = false;
        OfferTimeStop::release(engine());
    } else if (stopsTime) {
        OfferTimeStop::closed_without_hold(engine());
    }
}

void OfferPanel::Timestop() {
    if (!stopsTime || holdingTime_ || !game_object().active_in_hierarchy()) return;
    holdingTime_ = true;
    OfferTimeStop::hold(engine());
}

void OfferPanel::Close() {
    GameObject& panel = game_object();
    if (panel.destroyed()) return;
    panel.set_active(false);
    engine().destroy(panel);
}

}  // namespace sk
