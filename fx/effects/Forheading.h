#pragma once
// A heading that hides itself 3 seconds after it is shown.
#include <span>

#include "platform/component.h"

namespace sk {

class Forheading final : public Component {
public:
    static constexpr double kShownSeconds = 3.0;
    void on_enable() override;
    void deactive();
    std::span<const InvokeBinding> invoke_table() const override;
};

}  // namespace sk
