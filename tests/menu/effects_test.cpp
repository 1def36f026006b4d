// The small visual effects: glints, typing, steady turns and moves, the scale bounds, the
// staggered level buttons, and the timed and manual closing of overlays.
#include "fx/effects/AutoTypeHeading.h"
#include "fx/effects/Forheading.h"
#include "fx/effects/GroundRotate.h"
#include "fx/effects/LevelAnimation.h"
#include "fx/effects/MoveToWorldPos.h"
#include "fx/effects/ReScale.h"
#include "fx/effects/ResolutionFixer.h"
#include "fx/effects/RotateSelection.h"
#include "fx/effects/SOmobileFX_MoveBy.h"
#include "fx/effects/SOmobileFX_Rotate.h"
#include "fx/effects/Setfalse.h"
#include "fx/effects/ShineEffect.h"
#include "menu/level_shineeffect.h"
#include "platform/animator.h"
#include "tests/menu/menu_fixture.h"

namespace sk::test {
namespace {

// Runs each small visual component alone on objects made in code, then steps frames and measures
// what changed: shown state, label text, rotation, position, scale or the animator. Objects are
// made through build, which fills in the fields before the component wakes, as a loaded scene
// would. Time passes only through frames and seconds, at 120 frames a second, so durations are
// found by counting frames and compared with a small tolerance.
class Effects : public MenuTest {
protected:
    // An object built the way a scene builds it: fields set before it wakes.
    template <class Fill>
    GameObject& build(const std::string& name, Fill&& fill, GameObject* parent = nullptr) {
        // While the scope lives, new objects are held back from waking; they wake when it ends, on
        // return. Without it a component would wake inside add, before fill had set its fields.
        Engine::BuildScope scope(*engine);
        GameObject& o = engine->create(name, parent);
        fill(o);
        return o;
    }
    // Seconds from now until `o`'s shown state next changes (at most `limit`).
    double until_change(GameObject& o, double limit = 10) {
        // Watches the object's own flag, not whether its parents are shown, so hiding a parent
        // does not count as a change. A change after 360 frames returns 3.0, and -1 means none
        // came within the limit. The tolerance of 0.02 used by callers is a little over two
        // frames.
        const bool was = o.active_self();
        for (int f = 1; f <= static_cast<int>(limit * 120); ++f) {
            frames(1);
            if (o.active_self() != was) return f / 120.0;
        }
        return -1;
    }
};

struct ShineCase {
    const char* name;
    // Length of the glint in seconds, taken from the component's own constant, so a retimed effect
    // needs no edit here. The four seconds of rest are written out in the test.
    double shine;
    bool level_button;
};
// Named in test output by its case, not by its bytes.
inline void PrintTo(const ShineCase& c, std::ostream* os) { *os << c.name; }

class Glints : public Effects, public ::testing::WithParamInterface<ShineCase> {};

TEST_P(Glints, GlintForTheirTimeRestFourSecondsAndKeepOneCycleWhenShownAgain) {
    const ShineCase& c = GetParam();
    GameObject& holder = build("Holder", [](GameObject&) {});
    GameObject& shine = build(
        "Shine",
        [&](GameObject& o) {
            // The animator is added and playing before the glint component joins it, since that
            // component switches it off and on again.
            o.add<Animator>().play("shine");
            if (c.level_button)
                o.add<level_shineeffect>();
            else
                o.add<ShineEffect>();
        },
        &holder);
    frames(1);
    // A glint ends by hiding its own object, and the rest ends when that object shows itself
    // again. The cycle therefore has to keep running while its object is inactive.
    EXPECT_NEAR(until_change(shine), c.shine, 0.02) << "glint";
    EXPECT_FALSE(shine.get<Animator>()->enabled());
    EXPECT_NEAR(until_change(shine), 4.0, 0.02) << "rest";
    EXPECT_TRUE(shine.get<Animator>()->is_playing("shine"));

    // The holder hidden and shown again mid-glint: the running cycle goes on alone.
    seconds(c.shine / 2);
    // Hiding the holder disables and enables the glint component without touching the object's own
    // flag. If showing it again started a second cycle, the two would switch the object at
    // different times and the waits below would come out too short.
    holder.set_active(false);
    holder.set_active(true);
    // Half the glint had passed before the holder was switched, so just the other half remains.
    EXPECT_NEAR(until_change(shine), c.shine / 2, 0.02);
    EXPECT_NEAR(until_change(shine), 4.0, 0.02);
    EXPECT_NEAR(until_change(shine), c.shine, 0.02);
    EXPECT_NEAR(until_change(shine), 4.0, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Overlays, Glints,
                         ::testing::Values(ShineCase{"LevelButton", level_shineeffect::kShineSeconds, true},
                                           ShineCase{"Overlay", ShineEffect::kShineSeconds, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Effects, AHeadingTypesOneCharacterAtATimeAndAnEmptyOneEndsAtOnce) {
    Label* label = nullptr;
    AutoTypeHeading* typing = nullptr;
    build("Heading", [&](GameObject& o) {
        o.add<RectTransform>();
        label = &o.add<Label>();
        label->set_text("开张a!");
        typing = &o.add<AutoTypeHeading>();
        // The component takes its heading from this label when it starts, which is why the text is
        // set and the reference filled in before it wakes.
        typing->myText = label;
    });
    std::vector<std::string> seen;
    for (int f = 0; f < 120; ++f) {
        frames(1);
        // Keeps a text only when it differs from the last one, so the list shows the order of
        // steps and not how many frames each lasted.
        if (seen.empty() || seen.back() != label->text()) seen.push_back(label->text());
    }
    EXPECT_EQ(typing->message, "开张a!");
    // The label may be seen cleared before the first character arrives. That blank is dropped, as
    // the test is about the characters.
    if (!seen.empty() && seen.front().empty()) seen.erase(seen.begin());
    // The first two characters take three bytes each in UTF-8, so typing byte by byte would put
    // broken text in this list.
    EXPECT_EQ(seen, (std::vector<std::string>{"开", "开张", "开张a", "开张a!"}));
    // One frame and 0.03 s a character: the whole heading in well under half a second.
    EXPECT_FALSE(typing->is_task_running("TypeText"));

    AutoTypeHeading* empty = nullptr;
    Label* empty_label = nullptr;
    build("Empty", [&](GameObject& o) {
        o.add<RectTransform>();
        empty_label = &o.add<Label>();
        empty = &o.add<AutoTypeHeading>();
        empty->myText = empty_label;
    });
    // With no characters to type, the task must finish by itself instead of waiting for a first
    // one.
    frames(2);
    EXPECT_EQ(empty_label->text(), "");
    EXPECT_FALSE(empty->is_task_running("TypeText"));
}

TEST_F(Effects, SteadyTurnsAndMovesFollowTheirSpeedsPerSecond) {
    GameObject& selection = build("Selection", [](GameObject& o) { o.add<RotateSelection>(); });
    // Set after the build so that the component meets a tilted object. Its turn keeps z alone: the
    // 10 and 20 on x and y must be back at 0 a second later, while z has reached about 40.
    selection.set_local_euler({10, 20, 0});
    GameObject& ground = build("Ground", [](GameObject& o) { o.add<GroundRotate>(); });
    GameObject& spinner = build("Spinner", [](GameObject& o) {
        auto& r = o.add<SOmobileFX_Rotate>();
        r.singleTransform = &o;
        r.rotation_x = 10;
        r.rotation_y = 20;
        r.rotation_z = 30;
    });
    GameObject& mover = build("Mover", [](GameObject& o) {
        o.set_local_rotation(90);  // its own x axis points up the screen
        auto& m = o.add<SOmobileFX_MoveBy>();
        m.singleTransform = &o;
        // The move of 2 a second follows the object's own x axis. Turned by 90 degrees, that axis
        // is the world's y, so x stays put and y grows by 2.
        m.moveby_x = 2;
    });
    frames(1);  // starts
    // Taken after the first frame, so that the distance covers exactly the second that follows.
    const Vec3 mover_start = mover.position();
    seconds(1);
    EXPECT_NEAR(selection.local_rotation(), 40, 0.5);
    EXPECT_EQ(selection.local_euler().x, 0);
    EXPECT_EQ(selection.local_euler().y, 0);
    EXPECT_NEAR(ground.local_euler().y, 5, 0.1);
    EXPECT_NEAR(spinner.local_euler().x, 10, 0.2);
    EXPECT_NEAR(spinner.local_euler().y, 20, 0.3);
    EXPECT_NEAR(spinner.local_euler().z, 30, 0.4);
    EXPECT_NEAR(mover.position().x - mover_start.x, 0, 0.01);
    EXPECT_NEAR(mover.position().y - mover_start.y, 2, 0.05);

    // Frames still run at time scale 0 but carry no game time, so a turn counted by frames instead
    // of by time would show up here.
    engine->set_time_scale(0);  // paused: nothing turns
    const float frozen = selection.local_rotation();
    seconds(0.5);
    EXPECT_EQ(selection.local_rotation(), frozen);
}

struct ScaleCase {
    const char* name;
    // The scales are local, the expected one is the size in the world: the parent's scale times
    // the child's after the bounds were applied.
    float parent_scale, own_scale, expected_world;
};
// Named in test output by its case, not by its bytes.
inline void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class ScaleBounds : public Effects, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleBounds, KeepTheWorldSizeBetweenTheBoundsAndTheParent) {
    const ScaleCase& c = GetParam();
    GameObject& parent = build("Parent", [&](GameObject& o) { o.set_local_scale(c.parent_scale); });
    GameObject& child = build(
        "Child",
        [&](GameObject& o) {
            o.set_local_scale(c.own_scale);
            auto& r = o.add<ReScale>();
            r.myMaxScale = 1.5f;
            r.myMinScale = 0.5f;
        },
        &parent);
    frames(2);
    // Keeping the world size must not take the child away from its parent.
    EXPECT_EQ(child.parent(), &parent);
    EXPECT_NEAR(child.lossy_scale().x, c.expected_world, 1e-5f);
    EXPECT_NEAR(child.lossy_scale().y, c.expected_world, 1e-5f);
}

// In the last case the child's own scale of 1 is within the bounds, but the parent doubles it to 2
// in the world. It must come down to 1.5, which means a local scale of 0.75, so bounding the local
// value would not be enough.
INSTANTIATE_TEST_SUITE_P(Bounds, ScaleBounds,
                         ::testing::Values(ScaleCase{"AboveTheTop", 1, 2, 1.5f}, ScaleCase{"AtTheTop", 1, 1.5f, 1.5f},
                                           ScaleCase{"BelowTheBottom", 1, 0.2f, 0.5f}, ScaleCase{"Between", 1, 1, 1},
                                           ScaleCase{"ParentDoublesIt", 2, 1, 1.5f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Effects, LevelButtonsStartOneByOneAndAllStopWhenThePanelHides) {
    std::vector<GameObject*> tiles;
    GameObject& panel = build("Panel", [&](GameObject& o) {
        auto& wave = o.add<LevelAnimation>();
        // The component has ten separate fields rather than a list. Their addresses are collected
        // here so that one loop can fill them, and tile order follows field order.
        Ref<GameObject>* slots[] = {&wave.level1, &wave.level2, &wave.level3, &wave.level4, &wave.level5,
                                    &wave.level6, &wave.level7, &wave.level8, &wave.level9, &wave.level10};
        for (auto* slot : slots) {
            GameObject& t = engine->create("Tile", &o);
            t.add<Animator>();
            *slot = &t;
            tiles.push_back(&t);
        }
    });
    auto playing = [&] {
        int n = 0;
        for (GameObject* t : tiles) n += t->get<Animator>()->is_playing() ? 1 : 0;
        return n;
    };
    frames(1);
    EXPECT_EQ(playing(), 1);
    seconds(0.25);
    // The first tile starts at once and two more follow within a quarter of a second, which puts
    // the gap at roughly a tenth of a second. All ten are running well before the later check at
    // 1.25 seconds.
    EXPECT_EQ(playing(), 3);
    panel.set_active(false);
    for (GameObject* t : tiles) EXPECT_FALSE(t->get<Animator>()->enabled());
    panel.set_active(true);
    seconds(0.25);
    // Had the earlier wave gone on, or had the tiles kept playing while hidden, more than three
    // would be running now.
    EXPECT_EQ(playing(), 3);  // started over from the first
    seconds(1);
    EXPECT_EQ(playing(), 10);
}

TEST_F(Effects, OverlaysCloseOnTimeOrOnRequest) {
    GameObject& heading = build("Heading", [](GameObject& o) { o.add<Forheading>(); });
    EXPECT_NEAR(until_change(heading), 3.0, 0.02);

    GameObject& overlay = build("Overlay", [](GameObject& o) { o.add<Setfalse>(); });
    // close2 hides the overlay and keeps it, so it can be shown again. Close removes it for good,
    // seen a frame later, and reports to the host.
    overlay.get<Setfalse>()->close2();
    EXPECT_FALSE(overlay.active_self());
    overlay.set_active(true);
    overlay.get<Setfalse>()->Close();
    frames(1);
    EXPECT_EQ(engine->find("Overlay"), nullptr);
    EXPECT_TRUE(reported("CloseSetfalse"));
}

TEST_F(Effects, AFollowerTakesItsTargetsWorldPosition) {
    GameObject& target = build("Target", [](GameObject& o) { o.set_local_position({3, -2, 0}); });
    GameObject& follower = build("Follower", [&](GameObject& o) { o.add<MoveToWorldPos>().targetTransform = &target; });
    frames(1);
    target.set_local_position({-1, 4, 0});
    // The follower copies the position as frames run, so a target that moves after the start is
    // still followed.
    frames(1);
    EXPECT_EQ(follower.position(), (Vec3{-1, 4, 0}));
    EXPECT_EQ(follower.get<MoveToWorldPos>()->targetPos, (Vec3{-1, 4, 0}));
}

TEST_F(Effects, AResolutionFitSpansItsMarkersAndMarkersOnOneLineChangeNothing) {
    auto marker = [&](const char* name, Vec3 at) -> GameObject& {
        return build(name, [&](GameObject& o) { o.set_local_position(at); });
    };
    GameObject& left = marker("Left", {-4, 0, 0});
    GameObject& right = marker("Right", {4, 0, 0});
    GameObject& up = marker("Up", {0, 2.5f, 0});
    GameObject& down = marker("Down", {0, -2.5f, 0});
    GameObject& fit = build("Fit", [&](GameObject& o) {
        auto& f = o.add<ResolutionFixer>();
        f.myScaleX = 1;
        f.myScaleY = 1;
        f.left = &left;
        f.right = &right;
        f.up = &up;
        f.down = &down;
    });
    // At 108 pixels a world unit, the markers 8 units apart span 864 of 1920 pixels, or 0.45 of
    // the width, and those 5 apart span 540 of 1080, or 0.5 of the height. The fitted scale is one
    // over the span: about -2.22 across and 2 upward.
    const float width = 8 * 108.0f / 1920, height = 5 * 108.0f / 1080;  // viewport spans of the markers
    EXPECT_NEAR(fit.local_scale().x, -1 / width, 1e-3f);                // left minus right: negative
    EXPECT_NEAR(fit.local_scale().y, 1 / height, 1e-3f);

    GameObject& flat = build("Flat", [&](GameObject& o) {
        o.set_local_scale(0.7f);
        auto& f = o.add<ResolutionFixer>();
        // Left and right are the same marker, so the horizontal span is 0 and one over it has no
        // finite value. The object must keep the scale of 0.7 it was built with.
        f.left = f.right = &left;
        f.up = &up;
        f.down = &down;
    });
    EXPECT_EQ(flat.local_scale().x, 0.7f);
}

}  // namespace
}  // namespace sk::test
