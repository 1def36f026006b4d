#pragma once
// The real US day with the bot at the counter: a headless game on its own in-memory progress,
// a level started directly, and frames stepped with the bot feeding the pointer. Tests may
// arrange the day through the game's objects; the bot only ever sees the screen.
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/shared_state.h"
#include "bot/balance_day.h"
#include "core/Customer.h"
#include "core/CustomerHandler.h"
#include "core/LevelManager.h"
#include "core/UIManager.h"
#include "core/progress/ScrambledCounter.h"
#include "kitchen/us/US_Manager.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"

namespace sk::test {

class UsDayTest : public ::testing::Test {
protected:
    UsDayTest() { spdlog::set_level(spdlog::level::err); }

    // A new game at `level`; `arrange` writes to the store before the day (owned items...).
    void start(int level, std::uint64_t seed = 1, const std::function<void(Engine&)>& arrange = {},
               bool offers_seen = true) {
        reset_shared_state();
        engine = make_headless_game(balance, seed);
        setup = DaySetup{};
        setup.level = level;
        setup.offers_seen = offers_seen;
        prepare_store(*engine, setup);
        if (arrange) arrange(*engine);
        BotOptions o;
        o.seed = seed;
        bot = std::make_unique<BotPlayer>(o);
        engine->event_observer = [this](const PlatformEvent& e) {
            if (e.kind == PlatformEvent::Kind::PointerDown) presses.push_back(engine->time().unscaled_time);
        };
    }
    // The whole day, as the balance runs play it.
    DayReport play_day() { return play_bot_day(*engine, *bot, setup, balance); }

    // Starts the level without playing it yet (the first frame builds the scene).
    void open_level() {
        MenuManager::cupcakeNo = get_owned("Cupcake");
        MenuManager::handcuffNo = get_owned("Handcuff");
        LevelManager::levelNo = setup.level;
        engine->load_scene(LevelManager::scene_of(setup.level));
        frame(false);
    }
    void frame(bool with_bot = true) {
        if (with_bot) bot->before_frame(*engine);
        engine->step(1.0f / 120);
    }
    // Frames until `done` holds or `seconds` have passed; returns whether it held.
    bool run_until(const std::function<bool()>& done, double seconds, bool with_bot = true) {
        for (int i = 0; i < static_cast<int>(seconds * 120); ++i) {
            if (done()) return true;
            frame(with_bot);
        }
        return done();
    }
    void run(double seconds, bool with_bot = true) {
        run_until([] { return false; }, seconds, with_bot);
    }
    // The bot finishes what its hand is doing, then stops playing until told otherwise.
    void step_away() {
        run_until([&] { return bot->pointer().idle(); }, 2);
    }
    bool day_running() const {
        return US_Manager::tutorialEnd && CustomerHandler::_instance && CustomerHandler::_instance->gameTimer < 119;
    }
    std::vector<Customer*> seated() const {
        std::vector<Customer*> out;
        if (const GameObject* pool = engine->find("Customers/Pool"))
            for (GameObject* c : pool->children())
                if (Customer* customer = c->get<Customer>(); customer && customer->orderPlaced) out.push_back(customer);
        return out;
    }
    int coins() const { return UIManager::_instance ? UIManager::_instance->totalCoins : 0; }
    // Most presses that fell within any one second.
    int busiest_second() const {
        int most = 0;
        for (std::size_t i = 0, j = 0; j < presses.size(); ++j) {
            while (presses[j] - presses[i] >= 1.0) ++i;
            most = std::max(most, static_cast<int>(j - i + 1));
        }
        return most;
    }

    int get_owned(const char* key) const { return get_counter(engine->store(), key); }

    // A busy day whatever the tuned arrivals: a customer every `seconds` on every level. Call
    // before start().
    void busy_arrivals(float seconds) {
        for (StandDays* days : {static_cast<StandDays*>(&balance.us), static_cast<StandDays*>(&balance.china),
                                static_cast<StandDays*>(&balance.italy), static_cast<StandDays*>(&balance.aus)})
            days->levelIntervals.assign(10, seconds);
    }
    // Customers brought so far today (the counter of the day's customer handler).
    static int customers_came() {
        return CustomerHandler::_instance ? CustomerHandler::_instance->noOfCustomers : 0;
    }

    BalanceData balance = load_balance(default_balance_path());
    std::unique_ptr<Engine> engine;
    std::unique_ptr<BotPlayer> bot;
    DaySetup setup;
    std::vector<double> presses;
};

}  // namespace sk::test
