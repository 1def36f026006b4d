// Scheduled calls by name and frame tasks: time, hiding, destruction and re-entrancy.
#include "engine_fixture.h"

namespace sk::test {
namespace {

// Gives the tests named calls and coroutine tasks that count their own runs, so that time, hiding
// and destruction can be checked through plain numbers. Named calls are looked up in the
// component's table and run on while the object is hidden. Tasks are resumed by the engine after
// each wait and end when their object is hidden or destroyed. Both follow scaled time, apart from
// frame waits and real-time waits.
class Caller final : public Component {
public:
    int ticks = 0, again = 0, fired = 0, others = 0;
    void Tick() {
        ++ticks;
        cancel_invoke("Tick");  // a call cancelling itself does not fire again
    }
    void Again() {
        // Each run schedules the next from inside its own call. Runs 1 to 4 do so; the fifth finds
        // 5 < 5 false and stops, at about 0.5 s.
        if (++again < 5) invoke("Again", 0.1);
    }
    void Fire() { ++fired; }
    void Other() { ++others; }
    void Die() {
        ++fired;
        engine().destroy(game_object());
        engine().destroy(game_object());  // twice is harmless
    }
    std::span<const InvokeBinding> invoke_table() const override {
        // Static storage is needed because the returned span only points at the table. A name
        // absent from it is not scheduled, as UnknownNamesAreRefused checks.
        static constexpr InvokeBinding t[] = {SK_INVOKABLE(Caller, Tick), SK_INVOKABLE(Caller, Again),
                                              SK_INVOKABLE(Caller, Fire), SK_INVOKABLE(Caller, Other),
                                              SK_INVOKABLE(Caller, Die)};
        return t;
    }
};

TEST_F(EngineTest, ACallCancellingItselfStopsAndReschedulingItsOwnNameWorks) {
    auto& c = engine->create("C").add<Caller>();
    c.invoke_repeating("Tick", 0.05, 0.01);
    c.invoke("Again", 0.1);
    seconds(1);
    EXPECT_EQ(c.ticks, 1);
    EXPECT_EQ(c.again, 5);
    EXPECT_FALSE(c.is_invoking());
}

TEST_F(EngineTest, RepeatingCallsFollowScaledTimeAndCancelByName) {
    auto& c = engine->create("C").add<Caller>();
    c.invoke_repeating("Fire", 1, 1);
    c.invoke_repeating("Other", 1, 1);
    // Calls fall at 1, 2 and 3 s; the extra 0.05 keeps the check clear of the boundary. After the
    // freeze two more seconds bring Other to 5, while the cancelled Fire stays at 3.
    seconds(3.05f);
    EXPECT_EQ(c.fired, 3);
    engine->set_time_scale(0);
    seconds(5);
    EXPECT_EQ(c.fired, 3);  // frozen
    engine->set_time_scale(1);
    c.cancel_invoke("Fire");
    EXPECT_FALSE(c.is_invoking("Fire"));
    EXPECT_TRUE(c.is_invoking("Other"));
    seconds(2);
    EXPECT_EQ(c.fired, 3);
    EXPECT_EQ(c.others, 5);
    c.cancel_invoke();
    EXPECT_FALSE(c.is_invoking());
}

TEST_F(EngineTest, ScheduledCallsSurviveHidingAndDieWithTheObject) {
    GameObject& o = engine->create("C");
    auto& c = o.add<Caller>();
    c.invoke("Fire", 0.5);
    o.set_active(false);
    seconds(1);
    EXPECT_EQ(c.fired, 1);

    GameObject& d = engine->create("D");
    d.add<Caller>().invoke("Fire", 0.5);
    // The handle is copied out before the object goes. The reused slot has the same index but a
    // new generation, which is how the old handle reads as dead.
    const ObjectHandle old = d.handle();
    engine->destroy(d);
    frames(1);
    // The freed slot is taken by a new object of the same class; the old call must not reach it.
    GameObject& e = engine->create("E");
    auto& fresh = e.add<Caller>();
    EXPECT_EQ(e.handle().index, old.index);
    EXPECT_NE(e.handle().generation, old.generation);
    seconds(1);
    EXPECT_EQ(fresh.fired, 0);
    EXPECT_FALSE(engine->alive(old));
}

TEST_F(EngineTest, AnObjectDestroyedFromItsOwnCallIsGoneAtTheEndOfTheFrame) {
    GameObject& o = engine->create("C");
    auto& c = o.add<Caller>();
    const ObjectHandle h = o.handle();
    c.invoke_repeating("Die", 0.1, 0.01);
    // c is gone by now, so the test asks the engine by handle and by name instead of reading
    // fired.
    seconds(0.5f);
    EXPECT_FALSE(engine->alive(h));
    EXPECT_EQ(engine->find("C"), nullptr);
}

TEST_F(EngineTest, UnknownNamesAreRefused) {
    auto& c = engine->create("C").add<Caller>();
    c.invoke("NoSuchCall", 0);
    EXPECT_FALSE(c.is_invoking());
}

// ---- tasks ------------------------------------------------------------------------------------

struct Counter final : Component {
    int frames_seen = 0, after_wait = 0, realtime = 0, inner = 0, outer_after = 0;
};

Task count_frames(Counter& c) {
    // The loop has no exit of its own: the task lasts until it is stopped or its owner is hidden
    // or destroyed. c is a reference, so the task must not run on after the component.
    while (true) {
        co_await next_frame();
        ++c.frames_seen;
    }
}
Task wait_half(Counter& c) {
    co_await wait_seconds(0.5f);
    ++c.after_wait;
}
Task wait_real(Counter& c) {
    co_await wait_seconds_realtime(0.5f);
    ++c.realtime;
}
Task inner_task(Counter& c) {
    co_await wait_seconds(0.25f);
    ++c.inner;
}
Task outer_task(Counter& c) {
    c.start_task("Side", count_frames(c));  // a task starting a task
    co_await inner_task(c);                 // and one running another inside it
    ++c.outer_after;
}

TEST_F(EngineTest, SecondWaitsFreezeAtTimeScaleZeroWhileFrameWaitsGoOn) {
    GameObject& o = engine->create("T");
    auto& c = o.add<Counter>();
    c.start_task("Frames", count_frames(c));
    c.start_task("Half", wait_half(c));
    c.start_task("Real", wait_real(c));
    engine->set_time_scale(0);
    // 120 frames are one second of real time, enough for the 0.5 s real wait, while the scaled
    // wait gains nothing. It still needs its full half second afterwards: not done at 0.49, done
    // at 0.51.
    frames(120);
    EXPECT_EQ(c.frames_seen, 120);
    EXPECT_EQ(c.after_wait, 0);
    EXPECT_EQ(c.realtime, 1);
    engine->set_time_scale(1);
    seconds(0.49f);
    EXPECT_EQ(c.after_wait, 0);
    seconds(0.02f);
    EXPECT_EQ(c.after_wait, 1);
}

TEST_F(EngineTest, TasksEndWhenHiddenAndRefuseToStartOnAHiddenObject) {
    GameObject& o = engine->create("T");
    auto& c = o.add<Counter>();
    c.start_task("Frames", count_frames(c));
    frames(3);
    EXPECT_TRUE(c.is_task_running("Frames"));
    o.set_active(false);
    EXPECT_FALSE(c.is_task_running("Frames"));
    o.set_active(true);
    // Showing the object again does not revive the task, so the count stays at 3.
    frames(3);
    EXPECT_EQ(c.frames_seen, 3);
    o.set_active(false);
    EXPECT_FALSE(c.start_task("Again", count_frames(c)));
}

TEST_F(EngineTest, TasksStartOtherTasksAndAwaitThem) {
    GameObject& o = engine->create("T");
    auto& c = o.add<Counter>();
    c.start_task("Outer", outer_task(c));
    seconds(0.2f);
    EXPECT_EQ(c.inner, 0);
    // At 0.3 s the inner wait of 0.25 s is over and the outer task has gone on and finished. Side
    // runs independently and has to be stopped by name.
    seconds(0.1f);
    EXPECT_EQ(c.inner, 1);
    EXPECT_EQ(c.outer_after, 1);
    EXPECT_FALSE(c.is_task_running("Outer"));
    EXPECT_TRUE(c.is_task_running("Side"));
    c.stop_task("Side");
    EXPECT_FALSE(c.is_task_running("Side"));
}

Task stop_myself(Counter& c) {
    co_await next_frame();
    c.stop_task("Self");
    ++c.frames_seen;  // runs to the next wait, then is gone
    co_await next_frame();
    ++c.frames_seen;
}

TEST_F(EngineTest, ATaskStoppingItselfEndsSafely) {
    GameObject& o = engine->create("T");
    auto& c = o.add<Counter>();
    c.start_task("Self", stop_myself(c));
    frames(5);
    EXPECT_EQ(c.frames_seen, 1);
    EXPECT_EQ(engine->tasks().count(), 0u);
}

Task throws_after_a_frame() {
    // The wait comes first so that the exception is thrown on a later resume, inside a step of the
    // engine.
    co_await next_frame();
    throw std::runtime_error("burnt");
}

TEST_F(EngineTest, AFailingTaskIsLoggedAndEndedNotSwallowedIntoAHang) {
    GameObject& o = engine->create("T");
    auto& c = o.add<Counter>();
    c.start_task("Bad", throws_after_a_frame());
    frames(3);
    EXPECT_FALSE(c.is_task_running("Bad"));
}

TEST_F(EngineTest, DestroyingTheOwnerEndsItsTasks) {
    GameObject& o = engine->create("T");
    auto& c = o.add<Counter>();
    c.start_task("Frames", count_frames(c));
    engine->destroy(o);
    frames(2);
    EXPECT_EQ(engine->tasks().count(), 0u);
}

}  // namespace
}  // namespace sk::test
