#pragma once
// The real Australia day ("AustraliaScene" from the game's own content and balance file) on a
// headless engine with a real in-memory store, played through the pointer at 120 frames a second.
#include <string>

#include "core/CustomerHandler.h"
#include "core/UIManager.h"
#include "core/progress/ScrambledCounter.h"
#include "menu/MenuManager.h"
#include "kitchen/MakeTikki.h"
#include "kitchen/aus/Australia_Manager.h"
#include "kitchen/aus/Burger.h"
#include "menu/MenuManager.h"
#include "specials/TutorialPanel.h"
#include "tests/us_day/us_day_fixture.h"

namespace sk::test {

class AusDay : public UsDay {
protected:
    using Orders = LevelManager::Orders;

    static std::string burger(int k) { return "Stand/burger" + std::to_string(k); }
    static std::string patty(int k) { return "Stand/Patty" + std::to_string(k); }
    static std::string coke(int k) { return "Stand/Coke" + std::to_string(k); }
    static std::string fries(int k) { return "Stand/FriesStation/Fries" + std::to_string(k); }
    static std::string pile(int place) { return "Customers/CoinPiles/coins_" + std::to_string(place); }

    // Equipment bought before the day (plates, grills, cokes, fries).
    void equip(int level) {
        for (const char* key : {"AusPlateUpgrade", "AusGrillsUpgrade", "AusCokeUpgrade", "FriesUpgrade"})
            set_counter(engine->store(), key, level, engine->random());
    }
    void open_aus(int level) {
        LevelManager::levelNo = level;
        engine->load_scene("AustraliaScene");
        frames(2);
        ASSERT_EQ(engine->scene_name(), "AustraliaScene");
    }
    Australia_Manager& stand() const { return *Australia_Manager::_instance; }
    const Burger& burger_at(int k) const { return *object(burger(k))->get<Burger>(); }

    // Presses on the empty street until the guide lets the day start (no guided touches).
    void start_the_day() {
        for (int presses = 0; !Australia_Manager::tutorialEnd && presses < 8; ++presses) {
            seconds(0.6f);
            press_world(kEmptyStreet);
        }
        ASSERT_TRUE(Australia_Manager::tutorialEnd);
    }
    // A seated customer with exactly this order on its board.
    Customer& customer_wanting(std::initializer_list<Orders> order) {
        Customer* c = nullptr;
        EXPECT_TRUE(run_until(
            [&] {
                auto s = seated();
                if (!s.empty()) c = s.front();
                return c != nullptr;
            },
            30));
        c->myOrder.assign(order);
        c->iHaveAMultipleTypeOrder = Orders::NONE;
        for (Orders o : order)
            if (LevelManager::name_of(o).find("BURGER") != std::string_view::npos) c->iHaveAMultipleTypeOrder = o;
        c->shouldBePerfectIfServed = false;
        c->myWaitingTime = 0;
        return *c;
    }
    // A bun on the first free plate with a patty grilled for `grillSeconds`, put on by tap-then-tap.
    int burger_with_patty(float grillSeconds) {
        const int bunsBefore = stand().platesFilledCount;
        tap("Stand/BunBox");
        const int k = bunsBefore;  // the plates fill from slot 0
        tap("Stand/PattyBox");
        seconds(grillSeconds);
        int p = 0;
        while (p < 6 && !shown(patty(p))) ++p;
        tap(patty(p));
        tap(burger(k));
        return k;
    }
};

}  // namespace sk::test
