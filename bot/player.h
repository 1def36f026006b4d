#pragma once
// The autoplay bot: each frame it looks at the screen, lets the scene's strategy choose what to
// do when its finger is free, and feeds the resulting pointer events to the engine. It acts only
// through those events, the same ones a person's mouse or finger makes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "bot/pointer.h"
#include "bot/strategy.h"
#include "platform/handle.h"

namespace sk {

class Engine;

struct BotOptions {
    HumanLimits limits;
    std::uint64_t seed = 1;  // the bot's own jitter; the game's random source is left alone
    // After the end of a day: play on (next level, or the same again after a failed day) or stop.
    bool play_on = false;
    // Log each action (the window demo).
    bool log_actions = false;
    // Which strategy plays which scene (tests give their own).
    std::function<std::unique_ptr<Strategy>(std::string_view scene, Engine&)> strategies = make_strategy;
};

class BotPlayer {
public:
    explicit BotPlayer(BotOptions options = {});
    ~BotPlayer();
    BotPlayer(const BotPlayer&) = delete;
    BotPlayer& operator=(const BotPlayer&) = delete;

    // Called before each frame. Returns false once the day is over and the bot does not play
    // on, so that a headless run can end there.
    bool before_frame(Engine& engine);

    // Days whose end the bot has seen, and actions it has taken.
    int days_seen() const { return days_seen_; }
    std::uint64_t actions() const { return pointer_.actions_started(); }
    bool playing() const { return strategy_ != nullptr; }
    bool day_over() const { return day_over_; }
    const HumanPointer& pointer() const { return pointer_; }

private:
    void scene_changed(Engine& engine);

    BotOptions options_;
    HumanPointer pointer_;
    std::unique_ptr<Strategy> strategy_;
    ObjectHandle scene_anchor_;  // an object of the scene the strategy was made for
    bool have_anchor_ = false;
    double scene_started_ = 0;
    bool day_over_ = false;
    double day_over_at_ = 0;
    int days_seen_ = 0;
};

}  // namespace sk
