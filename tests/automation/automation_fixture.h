#pragma once
// A headless engine on a real in-memory store with a small scene of its own: two world
// crates with colliders, a canvas button with a counter, a modal panel that can cover the
// button, two objects of the same name and a hidden one. Scripts run through the program's
// own runner.
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/automation.h"
#include "app/script.h"
#include "app/shared_state.h"
#include "app/state_dump.h"
#include "core/progress/Currency.h"
#include "platform/engine.h"
#include "platform/headless_services.h"
#include "platform/physics.h"
#include "platform/rect_transform.h"
#include "platform/ui.h"

namespace sk::test {

// Counts the touches an object receives and where the pointer was on release.
class TouchLog final : public Component {
public:
    int downs = 0, drags = 0, ups = 0, backs = 0;
    Vec3 released_at;
    void update() override {
        if (engine().input().back_pressed()) ++backs;
    }
    void on_touch_down() override { ++downs; }
    void on_touch_drag() override { ++drags; }
    void on_touch_up() override {
        ++ups;
        released_at = engine().input().pointer_world();
    }
};

inline GameObject& canvas_element(Engine& e, const char* name, GameObject& parent, Vec2 pos, Vec2 size) {
    GameObject& o = e.create(name, &parent);
    o.set_local_position({pos.x, pos.y, 0});
    o.add<RectTransform>().size = size;
    return o;
}

inline void build_probe_scene(Engine& e) {
    GameObject& world = e.create("World");
    for (auto [name, x] : {std::pair{"Crate", -4.0f}, std::pair{"Shelf", 4.0f}}) {
        GameObject& o = e.create(name, &world);
        o.set_local_position({x, -1, 0});
        o.add<BoxCollider>().size = {2, 2};
        o.add<TouchLog>();
    }
    e.create("Twin", &world);
    e.create("Twin", &world).set_local_position({1, 1, 0});
    e.create("Ghost", &world).set_active(false);

    GameObject& canvas = e.create("Canvas");
    canvas.canvas_root = true;
    GameObject& ok = canvas_element(e, "OkButton", canvas, {500, 300}, {300, 120});
    Button& button = ok.add<Button>();
    Label& count = canvas_element(e, "Count", canvas, {-500, 300}, {300, 80}).add<Label>();
    count.set_text("0");
    // Each press also stores the count as a scrambled counter, whose filler letters come from
    // the seeded random source.
    button.add_click([&count, &e] {
        const int n = std::stoi(count.text()) + 1;
        count.set_text(std::to_string(n));
        set_totalscore(e.store(), n, e.random());
    });
    GameObject& modal = canvas_element(e, "Modal", canvas, {0, 0}, {1920, 1080});
    modal.get<RectTransform>()->raycast_target = true;
    modal.set_active(false);
}

// A headless engine on a real in-memory store, about to build the probe scene.
inline std::unique_ptr<Engine> make_probe_engine(std::uint64_t seed = 7) {
    auto engine = std::make_unique<Engine>(headless_services(seed));
    engine->register_scene(0, "ProbeScene", build_probe_scene);
    engine->load_scene(0);
    return engine;
}

inline RunOptions probe_run_options() {
    RunOptions run;
    run.headless = true;
    run.fps = 120;
    run.seconds = 600;  // a runaway script still ends
    return run;
}

// Parses `text` as a script (failing the test on a bad line) and runs it to its end.
inline AutomationOutcome play_on(Engine& engine, const std::string& text, Automation automation = {}) {
    const ScriptParse parsed = parse_script(text, "probe.txt");
    EXPECT_TRUE(parsed.errors.empty()) << parsed.errors.front();
    automation.script = &parsed.script;
    return run_automated(engine, probe_run_options(), automation);
}

class AutomationTest : public ::testing::Test {
protected:
    AutomationTest() {
        reset_shared_state();
        spdlog::set_level(spdlog::level::warn);
    }

    AutomationOutcome play(const std::string& text, Automation automation = {}) {
        return play_on(*engine, text, automation);
    }
    template <class T>
    T& component(const char* path) {
        GameObject* o = engine->find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->get<T>();
    }
    std::string count() { return component<Label>("Canvas/Count").text(); }
    // A file name in a folder of this test's own, removed afterwards.
    std::string scratch(const std::string& name) {
        if (folder_.empty()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            folder_ = std::filesystem::temp_directory_path() /
                      (std::string("sk-automation-") + std::to_string(getpid()) + "-" + info->name());
            std::filesystem::create_directories(folder_);
        }
        return (folder_ / name).string();
    }
    ~AutomationTest() override {
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }

    std::unique_ptr<Engine> engine = make_probe_engine();

private:
    std::filesystem::path folder_;
};

}  // namespace sk::test
