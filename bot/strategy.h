#pragma once
// How the bot plays one stand. A strategy looks at the screen through a BotView and says what
// the finger should do next; the BotPlayer carries it out at a person's pace. Each stand adds
// its own strategy beside the US one and one line in bot/strategies.cpp.
#include <memory>
#include <optional>
#include <string_view>

#include "bot/pointer.h"
#include "bot/view.h"

namespace sk {

// What the bot knows besides the screen: its own clock (seconds since it started watching this
// scene) and its own memory of what it did.
struct BotMoment {
    double now = 0;        // the bot's clock, real seconds
    double scene_time = 0; // seconds since this scene was first seen
    double actions_per_second = 3;  // how quick its own hand is: a slower player takes on less
    double lands_in = 0.2;          // seconds until a tap decided now touches the screen
};

// A strategy with nothing to do this frame: while a tutorial bubble speaks it is read for
// `reading` seconds, after which this says to tap and go on. `idle_since` is when the strategy
// last acted or the last bubble went (below 0 before the first look).
inline bool done_reading_bubble(bool bubble_shown, double& idle_since, double now, double reading) {
    if (!bubble_shown) {
        idle_since = now;
        return false;
    }
    if (idle_since < 0) idle_since = now;
    return now - idle_since >= reading;
}

class Strategy {
public:
    virtual ~Strategy() = default;
    virtual std::string_view name() const = 0;
    // Every frame: the bot keeps its eyes on the screen (things that move, things that appear).
    virtual void watch(const BotView&, const BotMoment&) {}
    // The next action, or nothing to do right now. Called only while the finger is free.
    virtual std::optional<PointerAction> next_action(const BotView& view, const BotMoment& at) = 0;
    // The day's end is on screen (the end-of-day panel shows).
    virtual bool day_over(const BotView& view) const = 0;
    // With the day over and the results read: the button that plays on (the next level, or the
    // same level again after a failed day), or nothing.
    virtual std::optional<PointerAction> after_day(const BotView&) { return std::nullopt; }
    // The last action went out (the strategy may remember what it did).
    virtual void acted(const PointerAction&, const BotMoment&) {}
};

// The strategy for the scene of this name, or nullptr when the bot cannot play it.
std::unique_ptr<Strategy> make_strategy(std::string_view scene_name, Engine& engine);

}  // namespace sk
