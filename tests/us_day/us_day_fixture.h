#pragma once
// The real US day ("US_Scene" from the game's own content and balance file) on a headless engine
// with a real in-memory store, played through the pointer at 120 frames a second.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/object_target.h"
#include "app/shared_state.h"
#include "content/register_content.h"
#include "core/BalanceData.h"
#include "core/Customer.h"
#include "core/LevelManager.h"
#include "platform/engine.h"
#include "platform/headless_services.h"
#include "platform/sprite_renderer.h"
#include "platform/ui.h"

namespace sk::test {

class UsDay : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 120.0f;
    // A point of the street with nothing to touch (left of the radio, under the HUD strip):
    // presses that only move a guide bubble on land here.
    static constexpr Vec3 kEmptyStreet{-8.4f, 3.5f, 0};

    BalanceData balance = load_balance(default_balance_path());
    std::unique_ptr<Engine> engine;

    void SetUp() override {
        reset_shared_state();
        engine = std::make_unique<Engine>(headless_services(11));
        register_content(*engine, balance);
    }
    void TearDown() override {
        engine.reset();
        reset_shared_state();
    }

    void open_level(int level) {
        LevelManager::levelNo = level;
        engine->load_scene("US_Scene");
        frames(2);
        ASSERT_EQ(engine->scene_name(), "US_Scene");
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step(kFrame);
    }
    void seconds(float s) { frames(static_cast<int>(s * 120 + 0.5f)); }
    // Steps until `done` holds or `limit` seconds of frames have gone; says whether it held.
    bool run_until(const std::function<bool()>& done, float limit) {
        for (int i = 0; i < static_cast<int>(limit * 120); ++i) {
            if (done()) return true;
            engine->step(kFrame);
        }
        return done();
    }

    GameObject* object(std::string_view path) const {
        const TargetLookup t = find_target(*engine, path);
        EXPECT_NE(t.object, nullptr) << t.error;
        return t.object;
    }
    bool shown(std::string_view path) const {
        const GameObject* o = object(path);
        return o && o->active_in_hierarchy();
    }
    std::string picture_of(std::string_view path) const {
        const GameObject* o = object(path);
        const SpriteRenderer* s = o ? o->get<SpriteRenderer>() : nullptr;
        return s ? s->picture_name() : std::string{};
    }
    std::string label(std::string_view path) const {
        const GameObject* o = object(path);
        const Label* l = o ? o->get<Label>() : nullptr;
        return l ? l->text() : std::string{};
    }

    // A finger down and up again on a screen point (design pixels), a few frames apart.
    void press_screen(Vec2 at) {
        engine->push_event({PlatformEvent::Kind::PointerDown, at.x, at.y});
        frames(2);
        engine->push_event({PlatformEvent::Kind::PointerUp, at.x, at.y});
        frames(2);
    }
    void press_world(Vec3 at) { press_screen(engine->camera().world_to_screen(at)); }
    void tap(std::string_view path) {
        if (GameObject* o = object(path)) press_screen(touch_point(*engine, *o));
    }
    // Drags the finger from one object to another in small steps, then lets go.
    void drag(std::string_view from, std::string_view to) {
        GameObject* a = object(from);
        GameObject* b = object(to);
        if (!a || !b) return;
        const Vec2 p = touch_point(*engine, *a), q = touch_point(*engine, *b);
        engine->push_event({PlatformEvent::Kind::PointerDown, p.x, p.y});
        frames(2);
        for (int i = 1; i <= 20; ++i) {
            const Vec2 m = p + (q - p) * (static_cast<float>(i) / 20);
            engine->push_event({PlatformEvent::Kind::PointerMove, m.x, m.y});
            frames(1);
        }
        frames(3);
        engine->push_event({PlatformEvent::Kind::PointerUp, q.x, q.y});
        frames(3);
    }

    // The pool's customers that stand at a place with their order showing.
    std::vector<Customer*> seated() const {
        std::vector<Customer*> out;
        for (int i = 0;; ++i) {
            GameObject* o = engine->find("Customers/Pool/customer_" + std::to_string(i));
            if (!o) break;
            Customer* c = o->get<Customer>();
            if (c && c->orderPlaced && c->positionTaken >= 0) out.push_back(c);
        }
        return out;
    }
    std::string path_of(const Customer& c) const { return "Customers/Pool/" + c.game_object().name; }
};

}  // namespace sk::test
