#pragma once
// The short "perfect" label over a coin pile: plays its tween each time it is shown and hides
// itself two seconds later.
#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class Tween;

class PerfectText final : public Component {
public:
    bool hasTweenScale = true;  // animate by the scale tween, else by the position tween
    Ref<Tween> scaleTween;
    Ref<Tween> positionTween;

    void on_enable() override;
    Task PerfectOff();
};

}  // namespace sk
