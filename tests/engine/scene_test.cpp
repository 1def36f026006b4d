// Scene loads take effect once, at the end of the frame, keeping marked objects.
#include "engine_fixture.h"
#include "platform/headless_services.h"

namespace sk::test {
namespace {

// Registers scene builders, asks for loads and steps the engine to see when the switch happens,
// what survives it and which frames are drawn. A load is only a request: the running frame
// finishes in the old scene, then the latest request is built and unmarked objects go. Builders
// count their runs in locals of the test. The drawing test wraps the headless backend to count
// render calls.
TEST_F(EngineTest, ASceneLoadAskedTwiceInAFrameHappensOnceAtItsEnd) {
    int built_one = 0, built_two = 0;
    engine->register_scene(0, "First", [](Engine& e) { e.create("FirstRoot"); });
    engine->register_scene(1, "Second", [&](Engine& e) {
        ++built_one;
        e.create("SecondRoot");
    });
    engine->register_scene(2, "Third", [&](Engine& e) {
        ++built_two;
        e.create("ThirdRoot");
    });
    engine->load_scene(0);
    frames(1);
    ASSERT_EQ(engine->scene_name(), "First");
    GameObject& kept = engine->create("Bridge");
    kept.keep_across_scenes = true;
    recorded(kept);
    GameObject& dropped = engine->create("Dropped");
    recorded(dropped);
    take();

    struct Switcher final : Component {
        void update() override {
            engine().load_scene("Second");
            // The later request replaces the earlier one, so the builder of Second never runs.
            engine().load_scene(2);
            *seen_index = engine().scene_index();  // still the old scene inside the frame
        }
        int* seen_index = nullptr;
    };
    // -1 tells a Switcher that never ran apart from one that read scene 0.
    int seen = -1;
    // The Switcher sits on an object of the old scene and goes with it; on a kept object it would
    // ask for a load every frame.
    engine->find("FirstRoot")->add<Switcher>().seen_index = &seen;
    frames(2);  // Switcher starts, then switches
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(built_one, 0);
    EXPECT_EQ(built_two, 1);
    EXPECT_EQ(engine->scene_index(), 2);
    EXPECT_EQ(engine->scene_name(), "Third");
    EXPECT_NE(engine->find("Bridge"), nullptr);
    EXPECT_NE(engine->find("ThirdRoot"), nullptr);
    EXPECT_EQ(engine->find("FirstRoot"), nullptr);
    // The kept Bridge logs neither disable nor destroy, while Dropped gets both.
    EXPECT_EQ(take(), (std::vector<std::string>{"Bridge:start", "Dropped:start", "Dropped:disable", "Dropped:destroy"}));
}

TEST_F(EngineTest, ReloadBuildsTheSameSceneAfresh) {
    int builds = 0;
    engine->register_scene(1, "Level", [&](Engine& e) {
        ++builds;
        e.create("Stand");
    });
    engine->load_scene("Level");
    frames(1);
    engine->reload_scene();
    frames(1);
    EXPECT_EQ(builds, 2);
    int stands = 0;
    // Adds 1 for each root named Stand; a sum of 2 would mean the old root outlived the reload.
    for (auto* r : engine->roots()) stands += r->name == "Stand";
    EXPECT_EQ(stands, 1);
}

// Counts the frames handed to the screen; everything else goes to a real headless backend.
class CountingBackend final : public Backend {
public:
    explicit CountingBackend(std::unique_ptr<Backend> inner, int& renders) : inner_(std::move(inner)), renders_(renders) {}
    bool headless() const override { return true; }
    void poll_events(std::vector<PlatformEvent>& out) override { inner_->poll_events(out); }
    PictureId picture(std::string_view name) override { return inner_->picture(name); }
    PictureInfo picture_info(PictureId id) const override { return inner_->picture_info(id); }
    void render(const DrawList& list) override {
        ++renders_;
        inner_->render(list);
    }
    void set_offscreen(bool on) override { inner_->set_offscreen(on); }
    bool screenshot(const std::string& path, const DrawList& list) override { return inner_->screenshot(path, list); }
    void measure_text(const std::string& t, float px, float w, float& ow, float& oh) override {
        inner_->measure_text(t, px, w, ow, oh);
    }
    void set_fullscreen(bool on) override { inner_->set_fullscreen(on); }
    bool fullscreen() const override { return false; }

private:
    std::unique_ptr<Backend> inner_;
    int& renders_;
};

TEST(SceneSwitchDrawing, TheFrameThatBuildsANewSceneIsNotShown) {
    // Declared before the engine because the backend holds a reference to it for as long as the
    // engine owns the backend.
    int renders = 0;
    EngineServices s = headless_services(1);
    // The real backend moves into the wrapper first, then the wrapper takes its place in the
    // services.
    s.backend = std::make_unique<CountingBackend>(std::move(s.backend), renders);
    Engine engine(std::move(s));
    engine.register_scene(0, "First", [](Engine& e) { e.create("FirstRoot"); });
    engine.register_scene(1, "Second", [](Engine& e) { e.create("SecondRoot"); });
    engine.set_renders(true);

    engine.load_scene(0);
    // Render counts after each of the four steps: First is built, 0; drawn, 1; Second is built,
    // still 1; drawn, 2.
    engine.step(1.0 / 120);
    EXPECT_EQ(renders, 0) << "the frame that built the first scene was drawn";
    engine.step(1.0 / 120);
    EXPECT_EQ(renders, 1);
    engine.load_scene("Second");
    engine.step(1.0 / 120);
    EXPECT_EQ(renders, 1) << "the frame that switched scenes was drawn";
    engine.step(1.0 / 120);
    EXPECT_EQ(renders, 2);
}

}  // namespace
}  // namespace sk::test
