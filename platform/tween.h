#pragma once
// Scale, position and alpha tweens on panels and items: reset to the beginning, play forward
// or in reverse, with a duration. A step consumes time and hands back what is left over, so
// chained steps stay exact across frames.
#include <functional>

#include "platform/component.h"
#include "platform/math.h"

namespace sk {

class Tween final : public Component {
public:
    enum class Kind { Scale, Position, Alpha };
    enum class Style { Once, Loop, PingPong };
    enum class Ease { Linear, EaseOut, EaseInOut, Back };

    Kind kind = Kind::Scale;
    Style style = Style::Once;
    Ease ease = Ease::EaseOut;
    Vec3 from{0, 0, 0}, to{1, 1, 1};  // for Alpha only x is used
    float duration = 0.3f;
    bool ignore_time_scale = true;     // panels open while time is stopped
    std::function<void()> on_finished; // after a forward or reverse play reaches its end

    Tween() { request_animate(); }

    void reset_to_beginning();
    void play_forward();
    void play_reverse();
    bool playing() const { return playing_; }
    float progress() const { return t_; }  // 0 at `from`, 1 at `to`

    // Advances by `seconds`; returns the time not used (after the end of a Once play).
    float step(float seconds);
    void animate(float scaled_delta, float unscaled_delta) override;

private:
    void apply();
    float t_ = 0;
    int direction_ = 1;
    bool playing_ = false;
};

}  // namespace sk
