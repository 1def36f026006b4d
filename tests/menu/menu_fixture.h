#pragma once
// The menu scene on a headless engine with a scripted host, the run's host bridge and a real
// in-memory store. Level scenes are stand-ins that count how often they are built. The test
// drives the menu through the pointer, at the screen points of the buttons.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/shared_state.h"
#include "content/menu/scene.h"
#include "host/AdMander.h"
#include "host/ScriptedHost.h"
#include "platform/engine.h"
#include "platform/headless_services.h"
#include "platform/rect_transform.h"
#include "platform/ui.h"
#include "tests/store/batch_watch_store.h"

namespace sk::test {

class MenuTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 120.0f;

    MenuTest() {
        reset_shared_state();
        auto scripted = std::make_unique<ScriptedHost>();
        host = scripted.get();
        EngineServices s = headless_services(5);
        s.store = std::make_unique<BatchWatchStore>(std::move(s.store));
        s.host = std::move(scripted);
        auto fixed = std::make_unique<FixedClock>(DateTime{2027, 1, 1, 9, 0, 0});
        clock = fixed.get();
        s.clock = std::move(fixed);
        engine = std::make_unique<Engine>(std::move(s));
        register_menu_content(*engine);
        // The level scenes are stand-ins here; China's is missing, as in a build without it.
        stand_in(1, "US_Scene");
        stand_in(3, "Italy_Scene");
        stand_in(4, "AustraliaScene");
        {
            Engine::BuildScope scope(*engine);
            engine->create("AdMander").add<AdMander>();
        }
    }
    ~MenuTest() override {
        engine.reset();
        reset_shared_state();
    }

    void stand_in(int index, const std::string& name) {
        engine->register_scene(index, name, [this, name](Engine& e) {
            ++built[name];
            e.create(name + "Root");
        });
    }

    void open_menu() {
        engine->load_scene("MenuScene");
        frames(2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step(kFrame);
    }
    void seconds(double s) { frames(static_cast<int>(s * 120 + 0.5)); }

    GameObject& object(const std::string& path) {
        GameObject* o = engine->find(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return *o;
    }
    bool shown(const std::string& path) {
        GameObject* o = engine->find(path);
        return o && o->active_in_hierarchy();
    }
    // A touch at the centre of a canvas element, held for a frame: what a player's tap does.
    void tap(const std::string& path) {
        GameObject& o = object(path);
        const Rect box = o.get<RectTransform>()->canvas_box();
        const Vec2 at = Camera::canvas_to_screen({(box.xmin + box.xmax) / 2, (box.ymin + box.ymax) / 2, 0});
        engine->push_event({PlatformEvent::Kind::PointerDown, at.x, at.y});
        frames(1);
        engine->push_event({PlatformEvent::Kind::PointerUp, at.x, at.y});
        frames(1);
    }
    std::string label(const std::string& path) { return object(path).get<Label>()->text(); }
    PrefStore& store() { return engine->store(); }
    // Whether these keys last changed in one write (one purchase, one day's end).
    bool written_together(std::initializer_list<std::string_view> keys) {
        return static_cast<BatchWatchStore&>(store()).changed_together(keys);
    }
    // How many times the menu read the text under `key` from the store.
    int text_reads(const std::string& key) { return static_cast<BatchWatchStore&>(store()).text_reads(key); }
    // The names the menu reported to the host, in order.
    std::vector<std::string> reports() {
        std::vector<std::string> out;
        for (const auto& c : host->calls_of("BtnClick")) out.push_back(c.args.at(0));
        return out;
    }
    bool reported(const std::string& name) {
        const auto r = reports();
        return std::find(r.begin(), r.end(), name) != r.end();
    }

    ScriptedHost* host = nullptr;
    FixedClock* clock = nullptr;  // the local date and time the menu reads
    std::unique_ptr<Engine> engine;
    std::map<std::string, int> built;  // stand-in scene builds by name
};

}  // namespace sk::test
