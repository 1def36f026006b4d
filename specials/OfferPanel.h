#pragma once
// What every in-level offer panel shares: it stops the day 0.9 seconds after it is shown (by the
// scheduled "Timestop"), lets the day run again when it is hidden, and closes by hiding and
// removing itself. An offer closed before its stop fires never stops the day afterwards.
#include <span>

#include "core/TimeStop.h"
#include "platform/component.h"

namespace sk {

class OfferPanel : public Component {
public:
    // Seconds between showing and stopping the day (the panel's white flash and pop-in run first).
    static constexpr double kTimestopDelay = 0.9;
    // Off for the offers that come while the day is over (nothing left to stop).
    bool stopsTime = true;

    void on_enable() override;
    void on_disable() override;
    std::span<const InvokeBinding> invoke_table() const override;

    void Timestop();
    // Hides the panel and removes it.
    void Close();
    bool holds_time() const { return timeStop_.held(); }

protected:
    OfferPanel() = default;

private:
    TimeStop timeStop_;
};

}  // namespace sk
