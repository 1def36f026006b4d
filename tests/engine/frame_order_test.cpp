// One frame, one order: every kind of callback in a single frame, recorded.
#include "engine_fixture.h"
#include "platform/physics.h"

namespace sk::test {
namespace {

// Notes one word per kind of callback. The hooks that would also run in the warm-up frames stay
// silent until armed; input, invoke and destruction need no guard because the test causes each of
// them once.
class Probe final : public Component {
public:
    explicit Probe(std::vector<std::string>& log) : log_(log) { request_animate(); }
    bool armed = false;
    void on_touch_down() override { note("input"); }
    void Fire() { note("invoke"); }
    void update() override {
        if (!armed) return;
        note("update");
        // Destruction is deferred: the object still gets its physics and animate hooks in this
        // frame, and on_destroy comes after them.
        engine().destroy(game_object());
    }
    void on_overlap(BoxCollider&) override {
        if (armed) note("physics");
    }
    void animate(float, float) override {
        if (armed) note("animate");
    }
    void on_destroy() override { note("structural"); }
    std::span<const InvokeBinding> invoke_table() const override {
        // Static because the returned span only points at the table, which must outlive the call.
        static constexpr InvokeBinding t[] = {SK_INVOKABLE(Probe, Fire)};
        return t;
    }
    void note(const char* s) { log_.push_back(s); }

private:
    std::vector<std::string>& log_;
};

// Both references are held across suspensions, so the log and the flag must live for as long as
// the task can be resumed.
Task probe_task(std::vector<std::string>& log, bool& armed) {
    while (true) {
        co_await next_frame();
        if (armed) log.push_back("task");
    }
}

TEST_F(EngineTest, EveryCallbackRunsInTheFramesOneOrder) {
    GameObject& a = engine->create("A");
    a.add<BoxCollider>();
    Probe& probe = a.add<Probe>(log);
    GameObject& b = engine->create("B");
    b.add<BoxCollider>();
    bool armed = false;
    probe.start_task("Loop", probe_task(log, armed));
    // Warm-up: the start hooks and the task's first wait are over before the measured frame.
    frames(2);

    std::vector<FramePhase> phases;
    engine->phase_observer = [&](FramePhase p) { phases.push_back(p); };
    // Sets two separate flags, the probe's own and the local one that the task reads.
    probe.armed = armed = true;
    // A zero delay does not call Fire on the spot; it waits for the invoke phase of the next step,
    // after input.
    probe.invoke("Fire", 0);
    engine->push_event({PlatformEvent::Kind::PointerDown, 960, 540});  // the world origin
    // Steps by a full physics step, so that the overlap of the two boxes is reported within this
    // one frame.
    engine->step(FrameTime::physics_step);

    EXPECT_EQ(log, (std::vector<std::string>{"input", "invoke", "task", "update", "physics", "animate", "structural"}));
    // Host, Start and Draw appear only here, as the probe records nothing in those phases.
    EXPECT_EQ(phases, (std::vector<FramePhase>{FramePhase::Input, FramePhase::Host, FramePhase::Invokes,
                                               FramePhase::Tasks, FramePhase::Start, FramePhase::Update,
                                               FramePhase::Physics, FramePhase::Animate, FramePhase::Structural,
                                               FramePhase::Draw}));
}

TEST_F(EngineTest, ObjectsMadeDuringAFrameStartAndUpdateInTheNext) {
    GameObject& maker = engine->create("Maker");
    struct Maker final : Component {
        std::vector<std::string>* log;
        bool done = false;
        void update() override {
            // Without this guard the second frame would make another child and add its entries to
            // the log.
            if (done) return;
            done = true;
            GameObject& child = engine().create("Child");
            auto& r = child.add<Recorder>(*log);
            r.log_updates = true;
            log->push_back("--made");
        }
    };
    maker.add<Maker>().log = &log;
    frames(1);  // Maker starts and makes Child in its first update
    log.push_back("--next frame");
    frames(1);
    // Awake and enable run inside add, hence before "--made", while start and update wait for the
    // following frame.
    EXPECT_EQ(log, (std::vector<std::string>{"Child:awake", "Child:enable", "--made", "--next frame", "Child:start",
                                             "Child:update"}));
}

}  // namespace
}  // namespace sk::test
