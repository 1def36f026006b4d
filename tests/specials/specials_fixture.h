#pragma once
// The US day on a headless engine with a real in-memory store, a scripted host behind the host
// bridge and the game's sounds. Tests play the whole "US_Scene" and drive it through the pointer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "app/shared_state.h"
#include "content/us/scene.h"
#include "core/BalanceData.h"
#include "core/CustomerHandler.h"
#include "core/LevelManager.h"
#include "core/UIManager.h"
#include "core/progress/ScrambledCounter.h"
#include "fx/GameSounds.h"
#include "host/AdMander.h"
#include "host/ScriptedHost.h"
#include "kitchen/us/US_Manager.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"
#include "platform/headless_services.h"
#include "platform/ui.h"
#include "specials/TutorialPanel.h"
#include "tests/store/batch_watch_store.h"

namespace sk::test {

class SpecialsTest : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 120.0f;

    SpecialsTest() {
        reset_shared_state();
        EngineServices s = headless_services(3);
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
        register_us_scene(*engine, balance);
    }
    ~SpecialsTest() override {
        engine.reset();
        reset_shared_state();
    }

    PrefStore& store() { return engine->store(); }
    // Whether these keys last changed in one write (one purchase, one day's end).
    bool written_together(std::initializer_list<std::string_view> keys) {
        return static_cast<BatchWatchStore&>(store()).changed_together(keys);
    }

    // A player who has played before: the level start leaves the store alone.
    void returning_player() {
        if (!store().has_key("PlateUpgrade")) set_counter(store(), "PlateUpgrade", 0, engine->random());
    }
    void set_golds(std::int32_t v) {
        returning_player();
        MenuManager::set_golds(store(), v, engine->random());
    }
    void set_coins(std::int32_t v) {
        returning_player();
        MenuManager::set_totalscore(store(), v, engine->random());
    }
    std::int32_t golds() { return MenuManager::golds(store()); }
    std::int32_t coins() { return MenuManager::totalscore(store()); }
    std::int32_t counter(std::string_view key) { return get_counter(store(), key); }

    // The US day at `level`, loaded and started.
    void play(int level) {
        LevelManager::levelNo = level;
        engine->load_scene(kUsSceneNumber);
        frames(2);
        ASSERT_TRUE(UIManager::_instance);
        ASSERT_TRUE(CustomerHandler::_instance);
        ASSERT_TRUE(US_Manager::_instance);
    }
    // Until the banner and any tutorial are over and the day clock runs.
    void until_day_runs() {
        ASSERT_TRUE(run_until(
            [] {
                return !TutorialPanel::popupPanelActive && US_Manager::tutorialEnd &&
                       CustomerHandler::_instance->gameTimer < 120;
            },
            20));
    }

    UIManager& ui() { return *UIManager::_instance; }
    CustomerHandler& handler() { return *CustomerHandler::_instance; }
    US_Manager& stand() { return *US_Manager::_instance; }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step(kFrame);
    }
    void seconds(double s) { frames(static_cast<int>(s * 120 + 0.5)); }
    template <class Done>
    bool run_until(Done done, double limit) {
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
    // Presses the button at `path` under the HUD ("BellPopupPanel/Panel/TryButton").
    void press(std::string_view path) {
        GameObject* o = ui().game_object().find(path);
        ASSERT_NE(o, nullptr) << "no button " << path;
        ASSERT_TRUE(o->active_in_hierarchy()) << path << " is hidden";
        tap_canvas(*o);
    }
    // The offer (or any object) directly under the HUD, when shown.
    bool hud_shows(std::string_view name) {
        GameObject* o = UIManager::_instance ? UIManager::_instance->game_object().find(name) : nullptr;
        return o && o->active_in_hierarchy() && !o->destroyed();
    }
    float time_scale() const { return engine->time().time_scale; }

    BalanceData balance = load_balance(default_balance_path());
    ScriptedHost* host = nullptr;
    std::unique_ptr<Engine> engine;
};

}  // namespace sk::test
