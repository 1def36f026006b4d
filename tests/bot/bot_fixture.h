#pragma once
// A headless engine with a small playground of its own for the bot's hand: a pad to tap, a lamp
// that the test switches on, a token that follows a dragging finger and a goal it can be dropped
// on. Strategies for it are given by the tests; every pointer event is logged with its time.
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/shared_state.h"
#include "bot/player.h"
#include "platform/engine.h"
#include "platform/headless_services.h"
#include "platform/physics.h"
#include "platform/sprite_renderer.h"

namespace sk::test {

// Counts touches and when they came.
class PadLog final : public Component {
public:
    std::vector<double> downs;
    int ups = 0;
    void on_touch_down() override { downs.push_back(engine().time().unscaled_time); }
    void on_touch_up() override { ++ups; }
};

// Follows the finger while held; delivered when let go over the goal.
class Token final : public Component {
public:
    int drag_frames = 0;
    int delivered = 0;
    bool over_goal = false;
    Vec3 home;
    void start() override { home = game_object().position(); }
    void on_touch_drag() override {
        ++drag_frames;
        game_object().set_position(engine().input().pointer_world());
    }
    void on_touch_up() override {
        if (over_goal) ++delivered;
        game_object().set_position(home);
    }
    void on_overlap(BoxCollider& other) override { over_goal = other.game_object().name == "Goal"; }
    void on_overlap_end(BoxCollider& other) override {
        if (other.game_object().name == "Goal") over_goal = false;
    }
};

inline GameObject& box(Engine& e, const char* name, Vec3 at, const char* picture) {
    GameObject& o = e.create(name);
    o.set_position(at);
    o.add<SpriteRenderer>(picture).size = {2, 2};
    o.add<BoxCollider>().size = {2, 2};
    return o;
}

inline void build_playground(Engine& e) {
    box(e, "Pad", {-4, 2, 0}, "US/bun-box").add<PadLog>();
    box(e, "Lamp", {4, 2, 0}, "US/bell").set_active(false);
    box(e, "Token", {-5, -3, 0}, "US/coke").add<Token>();
    box(e, "Goal", {5, -3, 0}, "US/plate");
}

using StrategyFn = std::function<std::optional<PointerAction>(const BotView&, const BotMoment&)>;

// A strategy made of one function, for the playground.
class FnStrategy final : public Strategy {
public:
    explicit FnStrategy(StrategyFn fn) : fn_(std::move(fn)) {}
    std::string_view name() const override { return "playground"; }
    std::optional<PointerAction> next_action(const BotView& v, const BotMoment& at) override { return fn_(v, at); }
    bool day_over(const BotView&) const override { return false; }

private:
    StrategyFn fn_;
};

class BotTest : public ::testing::Test {
protected:
    BotTest() {
        reset_shared_state();
        spdlog::set_level(spdlog::level::warn);
        engine = std::make_unique<Engine>(headless_services(1));
        engine->register_scene(0, "Playground", build_playground);
        engine->load_scene(0);
        engine->event_observer = [this](const PlatformEvent& ev) {
            events.push_back({engine->time().unscaled_time, ev});
        };
    }

    void play_with(StrategyFn fn, HumanLimits limits = {}) {
        BotOptions o;
        o.limits = limits;
        o.strategies = [fn](std::string_view, Engine&) { return std::make_unique<FnStrategy>(fn); };
        bot = std::make_unique<BotPlayer>(o);
    }
    void seconds(double s) {
        const int n = static_cast<int>(s * 120 + 0.5);
        for (int i = 0; i < n; ++i) {
            if (bot) bot->before_frame(*engine);
            engine->step(1.0f / 120);
        }
    }
    template <class T>
    T& component(const char* name) {
        return *engine->find(name)->get<T>();
    }
    std::vector<double> times_of(PlatformEvent::Kind kind) const {
        std::vector<double> out;
        for (const auto& [t, e] : events)
            if (e.kind == kind) out.push_back(t);
        return out;
    }

    struct Logged {
        double time;
        PlatformEvent event;
    };
    std::unique_ptr<Engine> engine;
    std::unique_ptr<BotPlayer> bot;
    std::vector<Logged> events;
};

}  // namespace sk::test
