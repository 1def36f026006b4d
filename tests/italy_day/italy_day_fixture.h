#pragma once
// The real Italy day ("Italy_Scene" from the game's own content and balance file) on a headless
// engine with a real in-memory store, played through the pointer at 120 frames a second. The
// pointer, clock and look-ups are the US day's.
#include <string>

#include "core/progress/FirstRunDefaults.h"
#include "core/progress/ScrambledCounter.h"
#include "kitchen/Availability.h"
#include "kitchen/italy/Italy_Manager.h"
#include "kitchen/italy/Pizza.h"
#include "platform/store/pref_store.h"
#include "tests/us_day/us_day_fixture.h"

namespace sk::test {

class ItalyDay : public UsDay {
protected:
    // Opens an Italy level; with `skipGuide` the guide and the day-start banner are passed at once.
    void open_italy(int level, bool skipGuide = true) {
        LevelManager::levelNo = level;
        engine->load_scene("Italy_Scene");
        frames(2);
        ASSERT_EQ(engine->scene_name(), "Italy_Scene");
        if (!skipGuide) return;
        // The banner types the target; a level with a notice waits for a press.
        for (int i = 0; i < 40 && !Italy_Manager::tutorialEnd; ++i) {
            seconds(0.5f);
            if (i > 12) press_world(kEmptyStreet);
        }
        ASSERT_TRUE(Italy_Manager::tutorialEnd);
    }
    // Before the level opens: the first-run values, then these equipment levels on top.
    void set_equipment(int plates, int cokes, int ovens) {
        write_first_run_defaults(engine->store(), engine->random(), FirstRunVariant::LevelScene);
        set_counter(engine->store(), "ItalyPlateUpgrade", plates, engine->random());
        set_counter(engine->store(), "ItalyCokeUpgrade", cokes, engine->random());
        set_counter(engine->store(), "OvenUpgrade", ovens, engine->random());
    }
    Italy_Manager& stand() const { return *Italy_Manager::_instance; }
    Pizza& pizza(std::string_view path) const { return *object(path)->get<Pizza>(); }
    // A base on the first free plate, topped and cheesed by taps.
    void make_base(std::string_view topping, std::string_view base) {
        tap("Stand/Dough");
        tap(topping);
        tap(base);
        tap("Stand/CheeseBlock");
        tap(base);
    }
    // Touches a base and says whether its error mark shows while the finger is down.
    bool error_while_pressed(std::string_view base) {
        GameObject* o = object(base);
        if (!o) return false;
        const Vec2 at = touch_point(*engine, *o);
        engine->push_event({PlatformEvent::Kind::PointerDown, at.x, at.y});
        frames(2);
        const bool error = shown(std::string(base) + "/Error");
        engine->push_event({PlatformEvent::Kind::PointerUp, at.x, at.y});
        frames(2);
        return error;
    }
    // How many of base0 .. base(n-1) show.
    int shown_of(std::string_view base, int n) const {
        int count = 0;
        for (int k = 0; k < n; ++k) count += shown(std::string(base) + std::to_string(k)) ? 1 : 0;
        return count;
    }
    std::string oven_pizza(int k) const { return "Stand/pizzaOven" + std::to_string(k); }
};

}  // namespace sk::test
