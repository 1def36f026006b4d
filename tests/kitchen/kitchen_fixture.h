#pragma once
// The US stand on a headless engine with a real in-memory store, a bare HUD (coin label,
// milestone notice, dustbin text) and seated customers, driven through the pointer.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "content/canvas.h"
#include "content/stand/customers.h"
#include "content/us/layout.h"
#include "content/us/stand.h"
#include "core/Customer.h"
#include "core/LevelManager.h"
#include "core/UIManager.h"
#include "core/progress/ScrambledCounter.h"
#include "kitchen/Availability.h"
#include "kitchen/MakeTikki.h"
#include "kitchen/ObjectMotion.h"
#include "kitchen/us/HotDog.h"
#include "kitchen/us/US_Manager.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/sprite_renderer.h"
#include "platform/ui.h"
#include "specials/TutorialPanel.h"
#include "tests/engine/engine_fixture.h"

namespace sk::test {

using Orders = LevelManager::Orders;

struct StandSetup {
    int level = 4;
    int plates = 0, grills = 0, cokes = 0;  // equipment levels
    bool tutorialOver = true;               // the day runs (no guided start)
    bool people = false;                    // the real customer handler, pool and coin piles
    std::int32_t coins = 0;                 // the day's coins when play starts
};

class KitchenTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 120.0f;
    std::unique_ptr<Engine> engine;
    BalanceData balance;
    UsStand stand;
    US_Manager* us = nullptr;
    UIManager* hud = nullptr;
    Label* coinsLabel = nullptr;
    GameObject* notice = nullptr;
    StandCustomers people;

    void SetUp() override {
        reset_shared_state();
        engine = make_engine();
        balance.targets.assign(41, 100);
        balance.us.cokePrice = 6;
        balance.us.lessBakedHotdog = 10;
        balance.us.perfectHotDog = 15;
        balance.us.customerInterval = 5;
        balance.us.customerWaitingTimes = {100, 100, 100, 100, 100, 100};
    }
    void TearDown() override {
        engine.reset();
        reset_shared_state();
    }

    void build(const StandSetup& s = {}) {
        LevelManager::levelNo = s.level;
        PrefStore& store = engine->store();
        set_counter(store, "PlateUpgrade", s.plates, engine->random());
        set_counter(store, "GrillsUpgrade", s.grills, engine->random());
        set_counter(store, "USCokeUpgrade", s.cokes, engine->random());
        if (!store.has_key("US_TableCover")) store.set_string("US_TableCover", "US/base-flat-1");
        if (!store.has_key("US_TableTop")) store.set_string("US_TableTop", "US/top-floor-1");
        {
            Engine::BuildScope scope(*engine);
            GameObject& canvas = make_canvas(*engine, "HUD", 10);
            hud = &canvas.add<UIManager>();
            GameObject& label = make_element(*engine, "Coins", canvas, {-700, 480}, {200, 60});
            coinsLabel = &add_label(label, "0", 40);
            hud->coinsText = coinsLabel;
            notice = &make_element(*engine, "Achievement", canvas, {0, 300}, {400, 80});
            notice->set_active(false);
            hud->achievment_text = notice;
            stand = build_us_stand(*engine, balance);
            us = stand.manager;
            hud->dustbin_textparent = stand.dustbinTextParent;
            hud->dustbin_text = stand.dustbinText;
            hud->dustbintextintialposition = stand.dustbinTextInitialPosition;
            if (s.people) people = build_stand_customers(*engine, balance);
        }
        frames(2);
        // The bare HUD has no banner to type: the tests decide when the day and its popups run.
        TutorialPanel::popupPanelActive = false;
        US_Manager::tutorialEnd = s.tutorialOver;
        hud->totalCoins = s.coins;
    }

    // ---- Time and pointer ----------------------------------------------------------------------
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step(kFrame);
    }
    void seconds(float s) { frames(static_cast<int>(s * 120 + 0.5f)); }
    Vec2 screen(Vec3 w) const { return engine->camera().world_to_screen(w); }
    void push(PlatformEvent::Kind k, Vec3 w) {
        const Vec2 p = screen(w);
        engine->push_event({k, p.x, p.y});
    }
    void tap(Vec3 w) {
        push(PlatformEvent::Kind::PointerDown, w);
        push(PlatformEvent::Kind::PointerUp, w);
        frames(1);
    }
    void tap(const GameObject& o) { tap(o.position()); }
    void tap(const char* path) { tap(obj(path)); }
    // Presses on `from`, moves onto `to` and holds there for the overlap tests, then lets go.
    void drag(const GameObject& from, Vec3 to) {
        push(PlatformEvent::Kind::PointerDown, from.position());
        frames(1);
        push(PlatformEvent::Kind::PointerMove, to);
        frames(6);
        push(PlatformEvent::Kind::PointerUp, to);
        frames(1);
    }
    void drag(const GameObject& from, const GameObject& to) { drag(from, to.position()); }

    // ---- The stand's objects -------------------------------------------------------------------
    GameObject& obj(const std::string& path) const {
        GameObject* o = engine->find(path.rfind("Stand/", 0) == 0 ? path : "Stand/" + path);
        if (!o) o = engine->find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    GameObject& bun(int i) const { return obj("hotdog" + std::to_string(i)); }
    HotDog& hotDog(int i) const { return *bun(i).get<HotDog>(); }
    GameObject& sausage(int i) const { return obj("Sausage" + std::to_string(i)); }
    MakeTikki& tikki(int i) const { return *sausage(i).get<MakeTikki>(); }
    GameObject& coke(int i) const { return obj("Coke" + std::to_string(i)); }
    GameObject& redSauce() const { return obj("RedSauceStock/RedSauce"); }
    GameObject& yellowSauce() const { return obj("YellowSauceStock/YellowSauce"); }
    std::string picture(const GameObject& o) const { return o.get<SpriteRenderer>()->picture_name(); }
    int shown(const std::string& base, int n) const {
        int k = 0;
        for (int i = 0; i < n; ++i) k += obj(base + std::to_string(i)).active_self() ? 1 : 0;
        return k;
    }

    // A sausage on grill place `i`, heated for `heat` seconds, then tapped onto bun `b`.
    void cook_onto_bun(int b, float heat) {
        tap("SausageBox");
        const int i = us->grillsFilledCount - 1;
        seconds(heat);
        tap(sausage(i));
        tap(bun(b));
    }
    // A bun from the box with a sausage heated `heat` seconds, and a sauce tapped on afterwards.
    void make_hot_dog(float heat, const char* sauce = nullptr) {
        tap("BunBox");
        const int b = us->platesFilledCount - 1;
        cook_onto_bun(b, heat);
        if (sauce) {
            tap(std::string(sauce) == "red" ? redSauce() : yellowSauce());
            tap(bun(b));
        }
    }

    // A customer seated at counter place `place` with `orders` on its board: the scene's own
    // Customer component, placed by hand instead of walked in by the customer handler.
    Customer& seat(int place, std::initializer_list<Orders> orders) {
        GameObject* o = nullptr;
        {
            Engine::BuildScope scope(*engine);
            o = &engine->create("customer" + std::to_string(place));
            o->set_position(us_layout::kCustomerPlaces[static_cast<std::size_t>(place)]);
            o->add<BoxCollider>().size = us_layout::kCustomerTouchSize;
            Customer& c = o->add<Customer>();
            c.customerWaitingTime = 100;
        }
        frames(1);
        Customer& c = *o->get<Customer>();
        order(c, orders);
        c.positionTaken = place;
        c.orderPlaced = true;
        return c;
    }
    static void order(Customer& c, std::initializer_list<Orders> orders) {
        c.myOrder.clear();
        c.noOfOrders = static_cast<std::int32_t>(orders.size());
        c.iHaveAMultipleTypeOrder = Orders::NONE;
        c.shouldBePerfectIfServed = false;
        for (Orders o : orders) {
            c.myOrder.push_back(o);
            c.CheckForOrder(o);
        }
    }
};

}  // namespace sk::test
