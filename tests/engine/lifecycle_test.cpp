// The lifecycle table: which hooks run, in which order, for each way an object comes and goes.
#include <functional>

#include "engine_fixture.h"
#include "platform/ref.h"
#include "platform/sprite_renderer.h"

namespace sk::test {
namespace {

// Runs short object histories, each on a new engine, and compares the hook log with the expected
// order. A table row holds a name, a function that creates, shows, hides or destroys recorded
// objects, and the full log it must leave. Rows push lines starting with "--" between actions,
// which shows whether a hook ran inside a call or waited for a later step. The tests after the
// table cover references, hidden sprites, templates and lookup.
struct LifecycleCase {
    const char* name;
    std::function<void(Engine&, std::vector<std::string>&)> run;
    std::vector<std::string> expected;
};

void step(Engine& e, int n = 1) {
    for (int i = 0; i < n; ++i) e.step(1.0f / 120);
}

class LifecycleTable : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTable, RunsTheHooksInOrder) {
    // The recorders write into this log, so it is declared before the engine and outlives it. The
    // comparison happens while the engine still exists, so its teardown adds nothing to what is
    // compared.
    std::vector<std::string> log;
    auto engine = make_engine();
    GetParam().run(*engine, log);
    EXPECT_EQ(log, GetParam().expected);
}

const LifecycleCase kCases[] = {
    {"CreatedShown",
     [](Engine& e, auto& log) {
         GameObject& a = e.create("A");
         // awake and enable run inside add because the object is already active, while start waits
         // for the next step. The second step shows that start is not repeated.
         a.add<Recorder>(log);
         log.push_back("--frame");
         step(e, 2);
     },
     {"A:awake", "A:enable", "--frame", "A:start"}},
    {"BuiltHiddenWaitsForFirstShow",
     [](Engine& e, auto& log) {
         GameObject* a;
         {
             // The scope holds the hooks back until it closes. By then A is hidden, so even two
             // steps wake nothing; the first show runs awake and enable on the spot.
             Engine::BuildScope scope(e);
             a = &e.create("A");
             a->add<Recorder>(log);
             a->set_active(false);
         }
         step(e, 2);
         log.push_back("--show");
         a->set_active(true);
         log.push_back("--frame");
         step(e);
     },
     {"--show", "A:awake", "A:enable", "--frame", "A:start"}},
    {"BuildScopeSetsFieldsBeforeAwake",
     [](Engine& e, auto& log) {
         {
             Engine::BuildScope scope(e);
             GameObject& a = e.create("A");
             a.add<Recorder>(log);
             log.push_back("--built");
         }
     },
     {"--built", "A:awake", "A:enable"}},
    {"ShowHideShow",
     [](Engine& e, auto& log) {
         GameObject& a = e.create("A");
         a.add<Recorder>(log);
         step(e);
         a.set_active(false);
         a.set_active(true);
         a.set_active(true);  // no change, no hook
     },
     {"A:awake", "A:enable", "A:start", "A:disable", "A:enable"}},
    {"HiddenParentHoldsItsChildren",
     [](Engine& e, auto& log) {
         GameObject* p;
         {
             Engine::BuildScope scope(e);
             p = &e.create("P");
             p->add<Recorder>(log);
             p->set_active(false);
             // C is never hidden itself, only through P. On show P finishes awake and enable
             // before C begins, and hiding also goes parent first.
             GameObject& c = e.create("C", p);
             c.add<Recorder>(log);
         }
         log.push_back("--show parent");
         p->set_active(true);
         p->set_active(false);
     },
     {"--show parent", "P:awake", "P:enable", "C:awake", "C:enable", "P:disable", "C:disable"}},
    {"DestroyWhileHidden",
     [](Engine& e, auto& log) {
         GameObject& a = e.create("A");
         a.add<Recorder>(log);
         a.set_active(false);
         // disable already ran on hiding and is not repeated; destroy waits for the end of the
         // frame.
         e.destroy(a);
         log.push_back("--end of frame");
         step(e);
     },
     {"A:awake", "A:enable", "A:disable", "--end of frame", "A:destroy"}},
    {"DestroyTakesChildrenFirst",
     [](Engine& e, auto& log) {
         GameObject& p = e.create("P");
         p.add<Recorder>(log);
         GameObject& c = e.create("C", &p);
         c.add<Recorder>(log);
         // Destruction is deferred, so both objects still get start in the step that removes them.
         // disable goes parent first, destroy child first.
         e.destroy(p);
         step(e);
     },
     {"P:awake", "P:enable", "C:awake", "C:enable", "P:start", "C:start", "P:disable", "C:disable", "C:destroy",
      "P:destroy"}},
    {"InstantiateUnderHiddenParent",
     [](Engine& e, auto& log) {
         e.register_template("Panel", [&log](Engine& en, GameObject* parent) {
             GameObject& root = en.create("Panel", parent);
             root.add<Recorder>(log);
             return &root;
         });
         GameObject& holder = e.create("Holder");
         holder.set_active(false);
         // The instance is returned at once with its parent set, but its hooks wait until the
         // holder is shown.
         GameObject* panel = e.instantiate("Panel", &holder);
         log.push_back(panel && panel->parent() == &holder ? "--made" : "--missing");
         holder.set_active(true);
     },
     {"--made", "Panel:awake", "Panel:enable"}},
    {"NeverShownIsNeverAwoken",
     [](Engine& e, auto& log) {
         {
             Engine::BuildScope scope(e);
             GameObject& a = e.create("A");
             a.add<Recorder>(log);
             a.set_active(false);
             // An object that was never awake gets no destroy hook either, so the expected log is
             // empty.
             e.destroy(a);
         }
         step(e);
     },
     {}},
};

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique,
// which binds the name of a new row.
INSTANTIATE_TEST_SUITE_P(Engine, LifecycleTable, ::testing::ValuesIn(kCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(EngineTest, InstanceRefsReadAbsentOnceTheObjectIsGone) {
    GameObject& a = engine->create("A");
    Recorder& r = recorded(a);
    Ref<Recorder> ref = &r;
    Ref<GameObject> obj = &a;
    EXPECT_EQ(ref.get(), &r);
    engine->destroy(a);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    // r dangles once this frame has ended; the refs notice the loss and read as empty.
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(obj);
}

TEST_F(EngineTest, ASpriteKnowsItsPictureWhileHiddenAndChangesItWithoutLosingIt) {
    GameObject& hidden = engine->create("Hidden");
    hidden.set_active(false);
    auto& sprite = engine->create("Ring", &hidden).add<SpriteRenderer>("ui/white");
    // Looked up when added, not when first shown: showing it mid-day looks nothing up.
    EXPECT_GE(sprite.picture(), 0);
    EXPECT_EQ(sprite.picture_name(), "ui/white");
    EXPECT_GT(sprite.drawn_size().x, 0);
    const PictureId white = sprite.picture();
    sprite.set_picture("hud/coin");
    EXPECT_NE(sprite.picture(), white);
    hidden.set_active(true);
    frames(1);
    EXPECT_EQ(sprite.picture_name(), "hud/coin");  // the first show keeps the picture set while hidden
}

TEST_F(EngineTest, TemplatesOpenAtZeroWithScaleOneAndMissingOnesAreSkipped) {
    engine->register_template("Popup", [](Engine& e, GameObject* parent) {
        GameObject& p = e.create("Popup", parent);
        p.set_local_position({3, 4, 0});
        p.set_local_scale(2);
        return &p;
    });
    GameObject& holder = engine->create("Holder");
    holder.set_local_position({1, 1, 0});
    // The template sets position (3, 4, 0) and scale 2; instantiate overrides them with local (0,
    // 0, 0) and 1, so the popup sits at its parent's origin.
    GameObject* p = engine->instantiate("Popup", &holder);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->local_position(), Vec3(0, 0, 0));
    EXPECT_EQ(p->local_scale(), Vec3(1, 1, 1));
    EXPECT_EQ(engine->instantiate("NoSuchPanel", &holder), nullptr);
}

TEST_F(EngineTest, FindsByPathAndByName) {
    GameObject& root = engine->create("Stand");
    GameObject& box = engine->create("BunBox", &root);
    engine->create("Lid", &box);
    EXPECT_EQ(engine->find("Stand/BunBox"), &box);
    // A bare name also finds an object below the root. A path must match to its last part, so
    // Stand/Nothing gives null although Stand exists.
    EXPECT_EQ(engine->find("BunBox"), &box);
    EXPECT_EQ(engine->find("Stand/BunBox/Lid"), box.child(0));
    EXPECT_EQ(engine->find("Stand/Nothing"), nullptr);
}

}  // namespace
}  // namespace sk::test
