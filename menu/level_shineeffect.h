#pragma once
// The shine overlay of a level button: it glints for 0.553 seconds, rests 4 seconds, and
// repeats for as long as the panel exists. One cycle is pending at any time, however often
// the overlay is shown.
#include <span>

#include "platform/component.h"

namespace sk {

class level_shineeffect final : public Component {
public:
    static constexpr double kShineSeconds = 0.553;
    static constexpr double kRestSeconds = 4.0;

    void on_enable() override;
    void ViewShine();
    void HideShine();
    std::span<const InvokeBinding> invoke_table() const override;
};

}  // namespace sk
