/*
 * Moves a progress value between 0 and 1 and writes the eased blend of `from` and `to` onto the
 * object. The play calls choose the direction and start the run, animate picks the clock and feeds
 * step, and step hands progress to apply, the one place that writes to the object.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"

namespace sk {

namespace {
float eased(Tween::Ease e, float t) {
    switch (e) {
        case Tween::Ease::Linear: return t;
        case Tween::Ease::EaseOut: return 1 - (1 - t) * (1 - t);
        case Tween::Ease::EaseInOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Tween::Ease::Back: {
            // Overshoots before settling: t 0.5 gives about 1.09, while 0 and 1 still give 0 and
            // 1.
            const float c1 = 1.70158f, c3 = c1 + 1;
            return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        }
    }
    return t;
}
}  // namespace

void Tween::reset_to_beginning() {
    t_ = 0;
    direction_ = 1;
    apply();
}

void Tween::play_forward() {
    direction_ = 1;
    playing_ = true;
    if (t_ >= 1 && style == Style::Once) t_ = 0;
    apply();
}

void Tween::play_reverse() {
    direction_ = -1;
    playing_ = true;
    if (t_ <= 0 && style == Style::Once) t_ = 1;
    apply();
}

float Tween::step(float seconds) {
    if (!playing_) return seconds;
    if (duration <= 0) {
        t_ = direction_ > 0 ? 1.0f : 0.0f;
        playing_ = style != Style::Once;
        apply();
        if (!playing_ && on_finished) on_finished();
        return seconds;
    }
    float left = seconds;
    // One long step may cross several ends: a Loop of 0.3 seconds at t_ 0.5 given 0.5 seconds uses
    // 0.15 to reach the end, 0.3 for a full round, and the last 0.05 leaves t_ near 0.17.
    while (left > 0 && playing_) {
        const float target = direction_ > 0 ? 1.0f : 0.0f;
        const float need = std::abs(target - t_) * duration;
        if (left < need) {
            t_ += direction_ * left / duration;
            left = 0;
            break;
        }
        left -= need;
        t_ = target;
        if (style == Style::Once) {
            playing_ = false;
            // The end state is applied before the callback, so a handler that starts the tween
            // again is not overwritten.
            apply();
            if (on_finished) on_finished();
            return left;
        }
        if (style == Style::Loop)
            t_ = direction_ > 0 ? 0.0f : 1.0f;
        else
            direction_ = -direction_;
    }
    apply();
    return left;
}

void Tween::animate(float scaled_delta, float unscaled_delta) {
    if (playing_) step(ignore_time_scale ? unscaled_delta : scaled_delta);
}

void Tween::apply() {
    const float k = eased(ease, std::clamp(t_, 0.0f, 1.0f));
    GameObject& o = game_object();
    switch (kind) {
        case Kind::Scale: o.set_local_scale(lerp(from, to, k)); break;
        case Kind::Position: o.set_local_position(lerp(from, to, k)); break;
        case Kind::Alpha: o.group_alpha = lerp(from.x, to.x, k); break;
    }
}

}  // namespace sk
