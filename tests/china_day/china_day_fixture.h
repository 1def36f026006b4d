#pragma once
// The real China day ("ChinaScene" from the game's own content and balance file) on a headless
// engine with a real in-memory store, played through the pointer at 120 frames a second.
#include <string>

#include "core/UIManager.h"
#include "core/progress/FirstRunDefaults.h"
#include "core/progress/ScrambledCounter.h"
#include "kitchen/china/China_Manager.h"
#include "kitchen/china/ChineseUtensils.h"
#include "kitchen/ObjectMotion.h"
#include "specials/TutorialPanel.h"
#include "tests/us_day/us_day_fixture.h"

namespace sk::test {

class ChinaDay : public UsDay {
protected:
    using Orders = LevelManager::Orders;

    static std::string pan(int k) { return "Stand/pan" + std::to_string(k); }
    static std::string pot(int k) { return "Stand/pot" + std::to_string(k); }
    static std::string plate(int k) { return "Stand/plate" + std::to_string(k); }
    static std::string bowl(int k) { return "Stand/soupBowl" + std::to_string(k); }

    // Every China upgrade at equipment level `u` (0 to 2), over a returning player's store.
    void own_equipment(int u) {
        write_first_run_defaults(engine->store(), engine->random(), FirstRunVariant::LevelScene);
        for (const char* key : {"ChinaPlateUpgrade", "ChinaBowlsUpgrade", "ChinaPansUpgrade", "ChinaSoupContainerUpgrade"})
            set_counter(engine->store(), key, u, engine->random());
    }

    void open_level(int level) {
        LevelManager::levelNo = level;
        engine->load_scene("ChinaScene");
        frames(2);
        ASSERT_EQ(engine->scene_name(), "ChinaScene");
    }
    // A day without a guided start: the banner types the target, then the day is the player's.
    void open_day(int level) {
        open_level(level);
        ASSERT_TRUE(run_until([] { return China_Manager::tutorialEnd; }, 10));
    }

    China_Manager& stand() const { return *China_Manager::_instance; }
    ChineseUtensils& utensil(const std::string& path) const { return *object(path)->get<ChineseUtensils>(); }
    ObjectMotion& item(const std::string& path) const { return *object(path)->get<ObjectMotion>(); }
    int coins() const { return UIManager::_instance->totalCoins; }

    // Raw noodles and vegetables into pan `k`, by tap then tap: it holds two servings and cooks.
    void fill_pan(int k) {
        tap("Stand/RawNoodles");
        tap(pan(k));
        tap("Stand/NoodleVeg");
        tap(pan(k));
    }
    void fill_pot(int k) {
        tap("Stand/SoupVeg");
        tap(pot(k));
    }
    // The guide's message on the world holder, or on the canvas holder when that one speaks.
    std::string bubble() const {
        const TutorialPanel* world = UIManager::_instance->tutorialPanelBg.get();
        const TutorialPanel* canvas = UIManager::_instance->tutorialPanelCanvas.get();
        if (world && world->game_object().active_in_hierarchy() && world->popupMessage3D)
            return world->popupMessage3D->text();
        if (canvas && canvas->game_object().active_in_hierarchy() && canvas->popupMessage)
            return canvas->popupMessage->text();
        return {};
    }
};

}  // namespace sk::test
