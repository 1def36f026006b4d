/*
 * Plays one tap or drag at a time as down, move and up events spread over frames. An accepted
 * action gets its timetable at once and waits in pending_; the per-frame call moves it to active_
 * when its start comes and pushes at most one event.
 */
#include "bot/pointer.h"

#include <algorithm>

#include "platform/engine.h"

namespace sk {

namespace {

PlatformEvent pointer_event(PlatformEvent::Kind kind, Vec2 p) {
    PlatformEvent e;
    e.kind = kind;
    e.x = p.x;
    e.y = p.y;
    return e;
}

}  // namespace

// By default a 1200 pixel drag takes 0.5 s plus the 0.06 s rest; a 240 pixel one is first raised
// from 0.1 to 0.2 s.
double HumanPointer::duration_of(const PointerAction& a) const {
    if (a.kind == PointerAction::Kind::Tap) return limits_.tap_hold_seconds;
    const double travel = (a.to - a.from).length() / std::max(1.0, limits_.drag_pixels_per_second);
    return std::max(limits_.drag_min_seconds, travel) + limits_.drop_hold_seconds;
}

// An estimate without the jitter, which is drawn only when an action is accepted.
double HumanPointer::lands_in(double now) const {
    const double spacing = limits_.actions_per_second > 0 ? 1.0 / limits_.actions_per_second : 0.0;
    return std::max(limits_.reaction_seconds, last_start_ + spacing - now);
}

bool HumanPointer::perform(const PointerAction& action, double now) {
    if (!idle()) return false;
    const double jitter =
        limits_.reaction_jitter > 0
            ? static_cast<double>(random_.range_float(static_cast<float>(-limits_.reaction_jitter),
                                                      static_cast<float>(limits_.reaction_jitter)))
            : 0.0;
    const double reaction = std::max(0.0, limits_.reaction_seconds + jitter);
    const double spacing = limits_.actions_per_second > 0 ? 1.0 / limits_.actions_per_second : 0.0;
    Active a;
    a.action = action;
    // Leaving jitter aside, with a 0.2 s reaction and three actions a second, an action decided at
    // 10.0 after a start at 9.9 waits until about 10.233, not 10.2.
    a.start = std::max(now + reaction, last_start_ + spacing);
    const double length = duration_of(action);
    a.up_at = a.start + length;
    a.move_end = a.up_at - (action.kind == PointerAction::Kind::Drag ? limits_.drop_hold_seconds : 0.0);
    last_start_ = a.start;
    ++started_;
    pending_ = std::move(a);
    return true;
}

void HumanPointer::cancel() {
    // last_start_ is kept, so the pace still holds back the next action.
    pending_.reset();
    active_.reset();
}

void HumanPointer::before_frame(Engine& engine, double now) {
    using Kind = PlatformEvent::Kind;
    if (!active_ && pending_ && now + 1e-9 >= pending_->start) {
        active_ = std::move(pending_);
        pending_.reset();
    }
    if (!active_) return;
    Active& a = *active_;
    if (!a.down_sent) {
        // The finger lands this frame; it moves and lifts in later frames, as a hand does.
        engine.push_event(pointer_event(Kind::PointerDown, a.action.from));
        a.down_sent = true;
        return;
    }
    if (now + 1e-9 < a.up_at) {
        if (a.action.kind == PointerAction::Kind::Drag) {
            const double span = std::max(1e-6, a.move_end - a.start);
            // Stays at 1 from move_end on, so the finger rests on the target until up_at.
            const float t = static_cast<float>(std::clamp((now - a.start) / span, 0.0, 1.0));
            engine.push_event(pointer_event(Kind::PointerMove, a.action.from + (a.action.to - a.action.from) * t));
        }
        return;
    }
    engine.push_event(pointer_event(Kind::PointerUp, a.action.to));
    active_.reset();
}

}  // namespace sk
