#pragma once
// An overlay that flashes: visible and animating for 0.45 seconds, hidden for 4, repeating.
// One cycle is pending at any time, however often the overlay is shown.
#include <span>

#include "platform/component.h"

namespace sk {

class ShineEffect final : public Component {
public:
    static constexpr double kShineSeconds = 0.45;
    static constexpr double kRestSeconds = 4.0;

    void on_enable() override;
    void ViewShine();
    void HideShine();
    std::span<const InvokeBinding> invoke_table() const override;
};

}  // namespace sk
