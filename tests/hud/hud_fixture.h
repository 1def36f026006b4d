#pragma once
// The US day's HUD on a headless engine with a real in-memory store, a scripted host behind the
// host bridge and the game's sounds. `build_hud` makes the HUD alone (with the level state and
// the sound bank); `play_scene` loads the whole "US_Scene". Tests drive it through the pointer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/shared_state.h"
#include "content/stand/hud.h"
#include "content/us/scene.h"
#include "core/BalanceData.h"
#include "core/LevelManager.h"
#include "core/UIManager.h"
#include "core/progress/ScrambledCounter.h"
#include "fx/GameSounds.h"
#include "fx/LevelSoundsBuilder.h"
#include "host/AdMander.h"
#include "host/ScriptedHost.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"
#include "platform/headless_services.h"
#include "platform/rect_transform.h"
#include "platform/ui.h"
#include "specials/AutoType.h"
#include "specials/TutorialPanel.h"
#include "tests/store/batch_watch_store.h"

namespace sk::test {

class HudTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 120.0f;

    HudTest() {
        reset_shared_state();
        EngineServices s = headless_services(5);
        s.store = std::make_unique<BatchWatchStore>(std::move(s.store));
        auto scripted = std::make_unique<ScriptedHost>();
        host = scripted.get();
        s.host = std::move(scripted);
        engine = std::make_unique<Engine>(std::move(s));
        load_game_sounds(*engine);
        {
            Engine::BuildScope scope(*engine);
            engine->create("AdMander").add<AdMander>();
        }
        // The other scenes only record that they were asked for.
        const std::pair<int, const char*> others[] = {
            {0, "MenuScene"}, {2, "ChinaScene"}, {3, "Italy_Scene"}, {4, "AustraliaScene"}};
        for (const auto& [n, name] : others)
            engine->register_scene(n, name, [this, n = n](Engine&) { loaded.push_back(n); });
    }
    ~HudTest() override {
        engine.reset();
        reset_shared_state();
    }

    PrefStore& store() { return engine->store(); }
    // Whether these keys last changed in one write (one purchase, one day's end).
    bool written_together(std::initializer_list<std::string_view> keys) {
        return static_cast<BatchWatchStore&>(store()).changed_together(keys);
    }

    // The HUD of a US day at `level`, with the level manager's targets (by default the shipped ones).
    void build_hud(int level, std::vector<std::int32_t> targets = {}) {
        LevelManager::levelNo = level;
        if (targets.empty()) targets = balance.targets;
        {
            Engine::BuildScope scope(*engine);
            engine->create("LevelManager").add<LevelManager>().targetScore = targets;
            add_level_sounds(*engine);
            hud = build_stand_hud(*engine, balance);
        }
        ui = hud.ui;
        frames(1);
    }
    // Leaves the day for an empty scene, so the next `build_hud` starts a new one.
    void next_day() {
        engine->load_scene(0);
        frames(1);
        loaded.clear();
        ui = nullptr;
        MenuManager::envNo = "US";
    }
    // A target list giving every level the same target.
    static std::vector<std::int32_t> every_level(std::int32_t target) { return std::vector<std::int32_t>(41, target); }

    // The whole US day scene at `level`.
    void play_scene(int level) {
        LevelManager::levelNo = level;
        register_us_scene(*engine, balance);
        engine->load_scene(kUsSceneNumber);
        frames(1);
        ui = UIManager::_instance.get();
        ASSERT_NE(ui, nullptr);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step(kFrame);
    }
    void seconds(float s) { frames(static_cast<int>(s * 120 + 0.5f)); }
    // Steps until `done` holds, at most `limit` seconds; returns whether it came.
    template <class Done>
    bool run_until(Done done, float limit = 10) {
        for (int i = 0; i < static_cast<int>(limit * 120); ++i) {
            if (done()) return true;
            engine->step(kFrame);
        }
        return done();
    }

    // A finger down and up at a screen point.
    void press_at(Vec2 p) {
        engine->push_event({PlatformEvent::Kind::PointerDown, p.x, p.y});
        frames(1);
        engine->push_event({PlatformEvent::Kind::PointerUp, p.x, p.y});
        frames(1);
    }
    void tap_world(const GameObject& o) { press_at(engine->camera().world_to_screen(o.position())); }
    void tap_canvas(const GameObject& o) { press_at(Camera::canvas_to_screen(o.position())); }
    // A press on an empty spot of the screen (the tutorial's "press anywhere").
    void press_anywhere() { press_at({960, 700}); }
    void event(PlatformEvent::Kind k) {
        engine->push_event({k, 0, 0});
        frames(1);
    }

    GameObject& object(std::string_view path) {
        GameObject* o = engine->find(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return o ? *o : *engine->roots().front();
    }
    bool shown(std::string_view path) {
        GameObject* o = engine->find(path);
        return o && o->active_in_hierarchy();
    }
    std::string text(const Ref<Label>& l) const { return l ? l->text() : std::string("<none>"); }

    // What the world tutorial bubble says, or "" when it is not shown.
    std::string world_bubble() const {
        TutorialPanel* p = ui && ui->tutorialPanelBg ? ui->tutorialPanelBg.get() : nullptr;
        if (!p || !p->game_object().active_in_hierarchy() || !p->popupMessage3D) return "";
        return p->popupMessage3D->text();
    }
    std::string canvas_bubble() const {
        TutorialPanel* p = ui && ui->tutorialPanelCanvas ? ui->tutorialPanelCanvas.get() : nullptr;
        if (!p || !p->game_object().active_in_hierarchy() || !p->popupMessage) return "";
        return p->popupMessage->text();
    }

    std::int32_t counter(const std::string& key) { return get_counter(store(), key); }
    // A stored counter: the player has played before, so the first-run defaults stay away.
    void set_counter_(const std::string& key, std::int32_t v) {
        if (!store().has_key("PlateUpgrade")) set_counter(store(), "PlateUpgrade", 0, engine->random());
        set_counter(store(), key, v, engine->random());
    }

    BalanceData balance = load_balance(default_balance_path());
    ScriptedHost* host = nullptr;
    std::unique_ptr<Engine> engine;
    StandHud hud;
    UIManager* ui = nullptr;
    std::vector<int> loaded;  // the other scenes asked for, in order
};

}  // namespace sk::test
