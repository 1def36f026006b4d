// The update loop visits only shown components, and in attach order: as if it looked at every
// component each frame and skipped the hidden ones, including when an update shows, hides,
// creates or destroys others in the middle of the loop.
#include <functional>
#include <utility>

#include "engine_fixture.h"

namespace sk::test {
namespace {

// Logs its tag at each update; `act` runs once, in the next update.
class Ticker : public Component {
public:
    Ticker(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    void update() override {
        log_.push_back(tag_);
        if (auto f = std::exchange(act, nullptr)) f();
    }
    std::function<void()> act;

private:
    std::vector<std::string>& log_;
    std::string tag_;
};

// Its update comes from its base class: it must run like any other.
class InheritedTicker : public Ticker {
public:
    using Ticker::Ticker;
};

// No update of its own.
class Quiet : public Component {};

// Consumes time in the Animate phase; `act` runs once, in the next animate.
class Animated : public Component {
public:
    Animated(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) { request_animate(); }
    void animate(float, float) override {
        log_.push_back(tag_);
        if (auto f = std::exchange(act, nullptr)) f();
    }
    std::function<void()> act;

private:
    std::vector<std::string>& log_;
    std::string tag_;
};

class UpdateLoop : public EngineTest {
protected:
    Ticker& ticker(const std::string& name, GameObject* parent = nullptr) {
        return engine->create(name, parent).add<Ticker>(log, name);
    }
    std::vector<std::string> frame() {
        log.clear();
        frames(1);
        return take();
    }
};

using Names = std::vector<std::string>;

TEST_F(UpdateLoop, ShownComponentsRunInAttachOrderAndHiddenOnesNever) {
    Ticker& a = ticker("A");
    GameObject& parent = engine->create("P");
    ticker("B", &parent);
    Ticker& c = ticker("C");
    c.set_enabled(false);
    ticker("D").game_object().set_active(false);
    engine->create("E").add<Quiet>();
    engine->create("F").add<InheritedTicker>(log, "F");
    a.game_object().add<Ticker>(log, "A2");  // attached last, so it runs last
    frames(1);                               // the first frame starts them all

    EXPECT_EQ(frame(), (Names{"A", "B", "F", "A2"}));
    parent.set_active(false);
    a.game_object().set_active(false);
    EXPECT_EQ(frame(), (Names{"F"}));
    // Shown again, each takes back its place in attach order, not the end of the line.
    a.game_object().set_active(true);
    parent.set_active(true);
    c.set_enabled(true);
    EXPECT_EQ(frame(), (Names{"A", "B", "C", "F", "A2"}));
}

struct MidLoopCase {
    const char* name;
    // Given the tickers A (first), B and C (last), arranges what happens in the next frame.
    std::function<void(Engine&, Ticker& a, Ticker& b, Ticker& c, std::vector<std::string>& log)> arrange;
    Names this_frame, next_frame;
};

class MidLoopTable : public UpdateLoop, public ::testing::WithParamInterface<MidLoopCase> {};

TEST_P(MidLoopTable, ChangesDuringTheLoopActAsInAWalkOverEveryComponent) {
    Ticker& a = ticker("A");
    Ticker& b = ticker("B");
    Ticker& c = ticker("C");
    frames(1);
    GetParam().arrange(*engine, a, b, c, log);
    EXPECT_EQ(frame(), GetParam().this_frame);
    EXPECT_EQ(frame(), GetParam().next_frame);
}

const MidLoopCase kMidLoop[] = {
    {"ShownAheadRunsThisFrame",
     [](Engine&, Ticker& a, Ticker&, Ticker& c, auto&) {
         c.game_object().set_active(false);
         a.act = [&c] { c.game_object().set_active(true); };
     },
     {"A", "B", "C"},
     {"A", "B", "C"}},
    {"ShownBehindWaitsForTheNextFrame",
     [](Engine&, Ticker& a, Ticker&, Ticker& c, auto&) {
         a.game_object().set_active(false);
         c.act = [&a] { a.game_object().set_active(true); };
     },
     {"B", "C"},
     {"A", "B", "C"}},
    {"HiddenAheadIsSkipped",
     [](Engine&, Ticker& a, Ticker&, Ticker& c, auto&) { a.act = [&c] { c.game_object().set_active(false); }; },
     {"A", "B"},
     {"A", "B"}},
    {"HiddenAndShownAgainAfterItRanRunsOnce",
     [](Engine&, Ticker& a, Ticker&, Ticker& c, auto&) {
         a.act = [&a] { a.set_enabled(false); };
         c.act = [&a] { a.set_enabled(true); };
     },
     {"A", "B", "C"},
     {"A", "B", "C"}},
    {"HiddenAndShownAgainAheadRunsInItsPlace",
     [](Engine&, Ticker& a, Ticker&, Ticker& c, auto&) {
         a.act = [&c] {
             c.game_object().set_active(false);
             c.game_object().set_active(true);
         };
     },
     {"A", "B", "C"},
     {"A", "B", "C"}},
    {"DestroyedAheadStillRunsUntilTheFramesEnd",
     [](Engine& e, Ticker& a, Ticker&, Ticker& c, auto&) { a.act = [&e, &c] { e.destroy(c.game_object()); }; },
     {"A", "B", "C"},
     {"A", "B"}},
    {"CreatedInTheLoopStartsInTheNextFrame",
     [](Engine& e, Ticker& a, Ticker&, Ticker&, auto& log) {
         a.act = [&e, &log] { e.create("N", e.find("A")).add<Ticker>(log, "N"); };
     },
     {"A", "B", "C"},
     {"A", "B", "C", "N"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, MidLoopTable, ::testing::ValuesIn(kMidLoop),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(UpdateLoop, AnimationsFollowTheSameRules) {
    GameObject& hidden = engine->create("H");
    hidden.add<Animated>(log, "H");
    hidden.set_active(false);
    Animated& first = engine->create("X").add<Animated>(log, "X");
    Animated& last = engine->create("Y").add<Animated>(log, "Y");
    frames(1);
    EXPECT_EQ(frame(), (Names{"X", "Y"}));
    // One attached during the Animate phase first consumes time in the next frame, as does one
    // shown behind the walk.
    first.act = [this] { engine->create("Z").add<Animated>(log, "Z"); };
    last.act = [&hidden] { hidden.set_active(true); };
    EXPECT_EQ(frame(), (Names{"X", "Y"}));
    EXPECT_EQ(frame(), (Names{"H", "X", "Y", "Z"}));
}

}  // namespace
}  // namespace sk::test
