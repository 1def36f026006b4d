// Scene loads take effect once, at the end of the frame, keeping marked objects.
#include "engine_fixture.h"

namespace sk::test {
namespace {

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
            engine().load_scene(2);
            *seen_index = engine().scene_index();  // still the old scene inside the frame
        }
        int* seen_index = nullptr;
    };
    int seen = -1;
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
    for (auto* r : engine->roots()) stands += r->name == "Stand";
    EXPECT_EQ(stands, 1);
}

}  // namespace
}  // namespace sk::test
