#include "specials/OfferPanel.h"

#include "core/TimeStop.h"
#include "platform/engine.h"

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
    if (stopsTime) timeStop_.release(engine());
}

void OfferPanel::Timestop() {
    if (!stopsTime || timeStop_.held() || !game_object().active_in_hierarchy()) return;
    timeStop_.hold(engine());
}

void OfferPanel::Close() {
    GameObject& panel = game_object();
    if (panel.destroyed()) return;
    panel.set_active(false);
    engine().destroy(panel);
}

}  // namespace sk
