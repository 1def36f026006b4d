#pragma once
// A US day on a headless engine with a real in-memory store: the customers builder, the real stand,
// a level manager with the shipped targets and a bare HUD controller (coins label, gold label,
// notices). Tests drive it through the pointer and by stepping time.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/shared_state.h"
#include "content/canvas.h"
#include "content/stand/customers.h"
#include "content/us/stand.h"
#include "core/BalanceData.h"
#include "core/Coins.h"
#include "core/Customer.h"
#include "core/CustomerHandler.h"
#include "core/LevelManager.h"
#include "core/Thief.h"
#include "core/UIManager.h"
#include "kitchen/us/HotDog.h"
#include "kitchen/us/US_Manager.h"
#include "platform/engine.h"
#include "platform/headless_services.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/sprite_renderer.h"
#include "platform/ui.h"
#include "specials/TutorialPanel.h"
#include "tests/store/batch_watch_store.h"

namespace sk::test {

inline std::unique_ptr<Engine> make_day_engine(std::uint64_t seed) {
    EngineServices s = headless_services(seed);
    s.store = std::make_unique<BatchWatchStore>(std::move(s.store));
    return std::make_unique<Engine>(std::move(s));
}

class Day : public ::testing::Test {
protected:
    using Orders = LevelManager::Orders;
    static constexpr float kFrame = 1.0f / 120.0f;

    std::unique_ptr<Engine> engine;
    BalanceData balance = load_balance(default_balance_path());
    StandCustomers people;
    UsStand stand;
    UIManager* hud = nullptr;
    Label* timer = nullptr;
    CustomerHandler* handler = nullptr;

    ~Day() override { reset_shared_state(); }

    // Whether these keys last changed in one write.
    bool written_together(std::initializer_list<std::string_view> keys) {
        return static_cast<BatchWatchStore&>(engine->store()).changed_together(keys);
    }

    // Builds the day at `level` and ends the guided start, as the banner does on levels without
    // a tutorial. Without `arrivals` the automatic arrivals are held, so a test seats whom it needs.
    void build(int level, std::uint64_t seed = 7, bool arrivals = false) {
        reset_shared_state();
        engine = make_day_engine(seed);
        LevelManager::levelNo = level;
        {
            Engine::BuildScope scope(*engine);
            engine->create("LevelManager").add<LevelManager>().targetScore = balance.targets;
            GameObject& canvas = make_canvas(*engine, "HUD", 0);
            hud = &canvas.add<UIManager>();
            GameObject& clock = make_element(*engine, "Timer", canvas, {0, 480}, {200, 80});
            timer = &add_label(clock, "", 40);
            hud->coinsText = &add_label(make_element(*engine, "Coins", canvas, {-700, 480}, {200, 80}), "0", 40);
            hud->goldText = &add_label(make_element(*engine, "Gold", canvas, {-400, 480}, {200, 80}), "0", 40);
            hud->gold_Collected = &make_element(*engine, "GoldNotice", canvas, {0, 0}, {300, 100});
            hud->gold_Collected->set_active(false);
            hud->achievment_text = &make_element(*engine, "AchievementNotice", canvas, {0, 100}, {300, 100});
            hud->achievment_text->set_active(false);
            hud->whistle = &make_element(*engine, "WhistleIcon", canvas, {800, 480}, {80, 80});
            hud->blow = &make_element(*engine, "Blow", canvas, {800, 480}, {80, 80});
            hud->blow->set_active(false);
            GameObject& coinTarget = engine->create("CoinTarget");
            coinTarget.set_position({-7, 4.5f, 0});
            stand = build_us_stand(*engine, balance);
            people = build_stand_customers(*engine, balance, {timer, &coinTarget});
            handler = people.handler;
            handler->stop = !arrivals;
        }
        frames(1);
        // The banner and tutorial are the HUD's; here the day simply starts.
        TutorialPanel::popupPanelActive = false;
        US_Manager::tutorialEnd = true;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step(kFrame);
    }
    void seconds(float s) { frames(static_cast<int>(s * 120 + 0.5f)); }

    // Touch and release at an object's place on the screen, as a finger would.
    void tap(const GameObject& o) { tap_at(o.position()); }
    void tap_at(Vec3 world) {
        const Vec2 p = engine->camera().world_to_screen(world);
        engine->push_event({PlatformEvent::Kind::PointerDown, p.x, p.y});
        frames(1);
        engine->push_event({PlatformEvent::Kind::PointerUp, p.x, p.y});
        frames(1);
    }
    GameObject& object(std::string_view path) {
        GameObject* o = engine->find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }

    // Brings `count` customers and waits until they have sat down; returns them.
    std::vector<Customer*> seat(int count) {
        std::vector<Customer*> before;
        for (Customer* c : people.customers)
            if (c->orderPlaced) before.push_back(c);
        for (int n = 0; n < count; ++n) handler->InitializeCustomer();
        seconds(4);
        std::vector<Customer*> seated;
        for (Customer* c : people.customers)
            if (c->orderPlaced && std::find(before.begin(), before.end(), c) == before.end()) seated.push_back(c);
        EXPECT_EQ(static_cast<int>(seated.size()), count);
        return seated;
    }
    // Replaces a seated customer's order (what it ordered at random is not the point of a test).
    static void give_order(Customer& c, std::vector<Orders> kinds) {
        c.myOrder.clear();
        c.noOfOrders = static_cast<std::int32_t>(kinds.size());
        c.shouldBePerfectIfServed = false;
        c.iHaveAMultipleTypeOrder = Orders::NONE;
        for (Orders k : kinds) {
            c.myOrder.push_back(k);
            c.CheckForOrder(k);
        }
    }

    // A bun from the bun box, given a sausage as the grill would, then handed over by two taps.
    void serve_hot_dog(Customer& c, Orders kind, bool perfect) {
        tap(object("Stand/BunBox"));
        HotDog* bun = nullptr;
        for (auto& b : stand.manager->hotdogOnPlates)
            if (b && b->game_object().active_self()) bun = b->game_object().get<HotDog>();
        ASSERT_NE(bun, nullptr);
        bun->tikki = true;
        bun->myType = kind;
        bun->perfect = perfect;
        tap(bun->game_object());
        tap(c.game_object());
    }
    // A coke from the crate, handed over by two taps.
    void serve_coke(Customer& c) {
        tap(object("Stand/CokeCrate"));
        GameObject* bottle = nullptr;
        for (auto& b : stand.manager->cokeBottles)
            if (b && b->game_object().active_self()) bottle = &b->game_object();
        ASSERT_NE(bottle, nullptr);
        tap(*bottle);
        tap(c.game_object());
    }
    // A seated customer served in full with one item of `price`; returns its place, where its
    // coin pile now lies (unless it walked off unpaid).
    int serve_in_full(Customer& c, std::int32_t price) {
        const int place = c.positionTaken;
        give_order(c, {Orders::HOTDOG});
        c.Serve({Orders::HOTDOG, true, 30, price, 0, false, false, true});
        return place;
    }
    Coins& pile_at(int place) { return *people.coins[static_cast<std::size_t>(place)]; }
};

}  // namespace sk::test
