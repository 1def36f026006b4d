#pragma once
// The shops between days and inside a day: the game's own content (menu and US day) on a headless
// engine with a real in-memory store and a scripted host behind the run's host bridge, driven
// through the pointer at 120 frames a second.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/object_target.h"
#include "app/shared_state.h"
#include "content/register_content.h"
#include "core/BalanceData.h"
#include "core/LevelManager.h"
#include "core/UIManager.h"
#include "core/progress/Currency.h"
#include "core/progress/ScrambledCounter.h"
#include "fx/GameSounds.h"
#include "host/AdMander.h"
#include "host/ScriptedHost.h"
#include "kitchen/us/US_Manager.h"
#include "platform/engine.h"
#include "platform/headless_services.h"
#include "platform/ui.h"
#include "specials/TutorialPanel.h"

namespace sk::test {

class ShopsTest : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 120.0f;

    ShopsTest() {
        reset_shared_state();
        auto scripted = std::make_unique<ScriptedHost>();
        host = scripted.get();
        EngineServices s = headless_services(7);
        s.host = std::move(scripted);
        engine = std::make_unique<Engine>(std::move(s));
        load_game_sounds(*engine);
        register_content(*engine, balance);
        Engine::BuildScope scope(*engine);
        engine->create("AdMander").add<AdMander>();
    }
    ~ShopsTest() override {
        engine.reset();
        reset_shared_state();
    }

    // The menu of a player who has played before (the first-run defaults are written) with
    // `coins` and `gold` to spend.
    void open_menu(std::int32_t coins = 0, std::int32_t gold = 0) {
        engine->load_scene("MenuScene");
        frames(2);
        give(coins, gold);
    }
    // A US day at `level` with `coins` and `gold` stored, once its start banner has gone (for a
    // level with a guided start, or when `started` is false, as soon as it is built).
    void open_day(int level, std::int32_t coins = 0, std::int32_t gold = 0, bool started = true) {
        LevelManager::levelNo = level;
        engine->load_scene("US_Scene");
        frames(2);
        ASSERT_EQ(engine->scene_name(), "US_Scene");
        give(coins, gold);
        if (level == 1 || !started) return;
        for (int i = 0; i < 120 * 10 && !(US_Manager::tutorialEnd && !TutorialPanel::popupPanelActive); ++i)
            frames(1);
        ASSERT_TRUE(US_Manager::tutorialEnd && !TutorialPanel::popupPanelActive) << "the day did not start";
    }
    void give(std::int32_t coins, std::int32_t gold) {
        set_totalscore(store(), coins, engine->random());
        set_golds(store(), gold, engine->random());
    }
    // The hub from the menu's upgrades button, its introduction put away, then the equipment tab.
    void open_equipment_from_menu() {
        press("Menu/FrontPage/UpgradesButton");
        dismiss_introduction();
        press(hub_path() + "/Panel/EquipmentTab");
    }
    void dismiss_introduction() {
        if (GameObject* intro = engine->find(hub_path() + "/Introduction"); intro && intro->active_in_hierarchy())
            press(hub_path() + "/Introduction/Panel/OK");
    }
    std::string hub_path() const { return UIManager::_instance ? "HUD/UpgradePanel" : "Menu/UpgradePanel"; }
    std::string shop_path() const { return UIManager::_instance ? "HUD/EquipmentUpdrade" : "Menu/EquipmentUpdrade"; }
    std::string shop(std::string_view rest) const { return shop_path() + "/" + std::string(rest); }
    std::string tile(std::string_view item) const { return shop("Panel/Items/" + std::string(item) + "Tile"); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step(kFrame);
    }
    void seconds(float s) { frames(static_cast<int>(s * 120 + 0.5f)); }

    GameObject* find(std::string_view path) const {
        const TargetLookup t = find_target(*engine, path);
        return t.object;
    }
    bool shown(std::string_view path) const {
        const GameObject* o = find(path);
        return o && o->active_in_hierarchy();
    }
    std::string label(std::string_view path) const {
        const GameObject* o = find(path);
        const Label* l = o ? o->get<Label>() : nullptr;
        EXPECT_NE(l, nullptr) << "no label " << path;
        return l ? l->text() : std::string{};
    }
    // A finger down and up on what the player sees at the target's centre.
    void tap(std::string_view path) {
        GameObject* o = find(path);
        ASSERT_NE(o, nullptr) << "no object " << path;
        const Vec2 at = touch_point(*engine, *o);
        engine->push_event({PlatformEvent::Kind::PointerDown, at.x, at.y});
        frames(1);
        engine->push_event({PlatformEvent::Kind::PointerUp, at.x, at.y});
        frames(1);
    }
    // A tap on a button that must be the thing under the finger (nothing covering it).
    void press(std::string_view path) {
        GameObject* o = find(path);
        ASSERT_NE(o, nullptr) << "no object " << path;
        ASSERT_TRUE(o->active_in_hierarchy()) << path << " is hidden";
        EXPECT_EQ(engine->input().hit_test(touch_point(*engine, *o)), o) << path << " is covered";
        tap(path);
    }

    PrefStore& store() { return engine->store(); }
    std::int32_t coins() { return totalscore(store()); }
    std::int32_t gold() { return golds(store()); }
    std::int32_t level_of(const std::string& counter) { return get_counter(store(), counter); }
    float time_scale() const { return engine->time().time_scale; }
    int reports_of(std::string_view name) const {
        int n = 0;
        for (const auto& c : host->calls_of("BtnClick")) n += c.args.at(0) == name ? 1 : 0;
        return n;
    }

    BalanceData balance = load_balance(default_balance_path());
    ScriptedHost* host = nullptr;
    std::unique_ptr<Engine> engine;
};

}  // namespace sk::test
