// Overlaps: begin and stay every physics step, end once when the boxes part, also when a
// collider is switched off, hidden or destroyed mid-overlap.
#include <algorithm>

#include "engine_fixture.h"
#include "platform/physics.h"

namespace sk::test {
namespace {

// Places boxes along the x axis, steps the engine and checks the overlap and end lines their
// recorders log. Both partners of a pair are told, so a contact gives two lines per physics step.
// take() empties the log and so separates the phases of a test.
class OverlapTest : public EngineTest {
protected:
    GameObject& box(const char* name, float x) {
        GameObject& o = engine->create(name);
        o.set_local_position({x, 0, 0});
        o.add<BoxCollider>();
        recorded(o);
        return o;
    }
    int count(const std::vector<std::string>& l, const std::string& what) {
        return static_cast<int>(std::count(l.begin(), l.end(), what));
    }
    void step_physics(int n) {
        // A frame as long as one physics step makes each call run one of them at normal time
        // scale.
        for (int i = 0; i < n; ++i) engine->step(FrameTime::physics_step);
    }
};

TEST_F(OverlapTest, OverlapRepeatsEachStepAndEndsOnceWhenParted) {
    GameObject& hotdog = box("Hotdog", 0);
    box("Customer", 0.5f);
    take();
    step_physics(3);
    auto l = take();
    EXPECT_EQ(count(l, "Hotdog:overlap Customer"), 3);
    EXPECT_EQ(count(l, "Customer:overlap Hotdog"), 3);
    hotdog.set_local_position({5, 0, 0});
    step_physics(2);
    l = take();
    EXPECT_EQ(l, (std::vector<std::string>{"Hotdog:end Customer", "Customer:end Hotdog"}));
}

TEST_F(OverlapTest, SwitchingOffHidingOrDestroyingEndsTheOverlap) {
    GameObject& a = box("A", 0);
    GameObject& b = box("B", 0.5f);
    step_physics(1);
    take();
    a.get<BoxCollider>()->set_enabled(false);
    step_physics(2);
    EXPECT_EQ(take(), (std::vector<std::string>{"A:end B", "B:end A"}));

    a.get<BoxCollider>()->set_enabled(true);
    step_physics(1);
    take();
    // Hiding B can also log B's own hooks, so only the line of interest is counted here.
    b.set_active(false);
    step_physics(1);
    auto l = take();
    EXPECT_EQ(count(l, "A:end B"), 1);

    b.set_active(true);
    step_physics(1);
    take();
    engine->destroy(b);  // gone at the end of this frame
    step_physics(1);
    EXPECT_EQ(count(take(), "A:end B"), 1);
    // The end was sent already; further steps must not repeat it for an object that is gone.
    step_physics(2);
    EXPECT_TRUE(take().empty());
}

TEST_F(OverlapTest, PhysicsStepsFollowScaledTime) {
    box("A", 0);
    box("B", 0.5f);
    take();
    engine->set_time_scale(0);
    // At scale 0 no scaled time builds up, so the ten frozen frames add nothing to the five steps
    // counted below.
    frames(10);
    EXPECT_EQ(count(take(), "A:overlap B"), 0);
    engine->set_time_scale(1);
    frames(12);  // 0.1 s: five steps of 0.02
    EXPECT_EQ(count(take(), "A:overlap B"), 5);
}

TEST_F(OverlapTest, FarApartCollidersAreNeverPaired) {
    // Centres are 3 apart, which leaves gaps between neighbours, while all 40 colliders stay
    // registered.
    for (int i = 0; i < 40; ++i) box(("Far" + std::to_string(i)).c_str(), static_cast<float>(i) * 3);
    take();
    step_physics(2);
    for (const auto& line : take()) EXPECT_EQ(line.find("overlap"), std::string::npos) << line;
    EXPECT_EQ(engine->physics().size(), 40u);
}

}  // namespace
}  // namespace sk::test
