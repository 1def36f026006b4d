#pragma once
// The autoplay bot's finger: it turns the bot's decisions into the same pointer events a person
// produces, at a person's pace. A decision becomes a tap or a drag that starts only after a
// reaction delay, never sooner than a third of a second after the previous action started, and
// a drag moves the pointer across the screen over real frames before it lets go.
#include <cstdint>
#include <optional>

#include "platform/math.h"
#include "platform/random.h"

namespace sk {

class Engine;

struct PointerAction {
    enum class Kind { Tap, Drag };
    Kind kind = Kind::Tap;
    Vec2 from;         // design pixels: where the finger goes down
    Vec2 to;           // where it lets go (a tap lets go where it went down)
    const char* what = "";  // what the bot meant, for the demo log and tests (a fixed text)

    static PointerAction tap(Vec2 at, const char* what = "") { return {Kind::Tap, at, at, what}; }
    static PointerAction drag(Vec2 from, Vec2 to, const char* what = "") { return {Kind::Drag, from, to, what}; }
};

// How quick the bot's hand is. The defaults are a practised player's.
struct HumanLimits {
    double reaction_seconds = 0.2;   // from seeing a thing to the finger starting to move
    double reaction_jitter = 0.05;   // +- spread of the delay, drawn anew for each action
    double actions_per_second = 3;   // at most this many actions start in any second
    double tap_hold_seconds = 0.06;  // finger down to finger up on a tap
    double drag_pixels_per_second = 2400;
    double drag_min_seconds = 0.2;   // even a short drag takes this long
    double drop_hold_seconds = 0.06; // rests over the target before letting go
};

// A player who plays now and then: slower to see, to decide and to move.
inline HumanLimits casual_limits() {
    HumanLimits h;
    h.reaction_seconds = 0.5;
    h.reaction_jitter = 0.15;
    h.actions_per_second = 1;
    h.drag_pixels_per_second = 1000;
    h.drag_min_seconds = 0.4;
    return h;
}

class HumanPointer {
public:
    explicit HumanPointer(HumanLimits limits = {}, std::uint64_t seed = 1) : limits_(limits), random_(seed) {}

    // No action is waiting or under way: the bot may decide its next one.
    bool idle() const { return !pending_ && !active_; }
    // Takes one action decided at `now` (seconds of the bot's clock). Refused while not idle.
    bool perform(const PointerAction& action, double now);
    // Pushes this frame's pointer events into the engine; `now` is the bot's clock at the
    // start of the frame.
    void before_frame(Engine& engine, double now);
    // Lets go of anything under way (a scene change), without further events.
    void cancel();
    // Forgets an action whose finger has not landed yet (one pressed on lifts as it would).
    void drop_pending() { pending_.reset(); }

    // When the action taken last starts or started; how many actions have started so far.
    double last_start() const { return last_start_; }
    std::uint64_t actions_started() const { return started_; }
    const HumanLimits& limits() const { return limits_; }
    // How long an action takes from the finger going down to it coming up.
    double duration_of(const PointerAction& a) const;
    // Seconds from `now` until an action decided now would touch the screen (the usual reaction,
    // or longer while the pace still holds the finger back).
    double lands_in(double now) const;

private:
    struct Active {
        PointerAction action;
        double start = 0;
        double move_end = 0;  // drags: the pointer reaches `to`
        double up_at = 0;
        bool down_sent = false;
    };
    HumanLimits limits_;
    Random random_;
    std::optional<Active> pending_;
    std::optional<Active> active_;
    double last_start_ = -1e9;
    std::uint64_t started_ = 0;
};

}  // namespace sk
