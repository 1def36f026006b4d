/*
 * Gives engine tests a fresh engine per test and a way to observe it: time moves only when a test
 * steps frames of 1/120 s, and recording components append their hooks to one log that the test
 * compares or empties. Because all recorders share that log, it shows the order of hooks across
 * objects as well as within one.
 */
#pragma once
// A headless engine on a real in-memory store, stepped by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/headless_services.h"

namespace sk::test {

inline std::unique_ptr<Engine> make_engine(std::uint64_t seed = 7) {
    return std::make_unique<Engine>(headless_services(seed));
}

// Writes every hook it receives into a shared log as "name:hook".
class Recorder : public Component {
public:
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void awake() override { note("awake"); }
    void on_enable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override {
        if (log_updates) note("update");
    }
    void on_disable() override { note("disable"); }
    void on_destroy() override { note("destroy"); }
    void on_touch_down() override { note("down"); }
    void on_touch_drag() override {
        if (log_drags) note("drag");
    }
    void on_touch_up() override { note("up"); }
    void on_overlap(BoxCollider& other) override {
        if (log_overlaps) note("overlap " + other.game_object().name);
    }
    void on_overlap_end(BoxCollider& other) override { note("end " + other.game_object().name); }

    // Updates and drags are left out unless a test asks, since hooks that can repeat every frame
    // would bury the rest of the log.
    bool log_updates = false;
    bool log_drags = false;
    bool log_overlaps = true;
    void note(const std::string& what) { log_.push_back(game_object().name + ":" + what); }

private:
    std::vector<std::string>& log_;
};

class EngineTest : public ::testing::Test {
protected:
    std::vector<std::string> log;  // outlives the engine, whose teardown still records
    std::unique_ptr<Engine> engine = make_engine();
    static constexpr float kFrame = 1.0f / 120.0f;

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step(kFrame);
    }
    // The added half rounds to the nearest frame; a product just under 36 would otherwise be cut
    // to 35.
    void seconds(float s) { frames(static_cast<int>(s * 120 + 0.5f)); }
    Recorder& recorded(GameObject& o) { return o.add<Recorder>(log); }
    // Hands over the entries and leaves the log empty, so the next check sees only what happened
    // since.
    std::vector<std::string> take() { return std::exchange(log, {}); }
};

}  // namespace sk::test
