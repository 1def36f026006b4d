/*
 * Builds a headless game, fills its store as a given player would have it, and plays one day in it
 * with the bot. The calls go in that order: make_headless_game gives the engine, prepare_store
 * writes the equipment, and play_bot_day loads the level and steps frames until the day is over or
 * the frame cap is hit. The level, the pace and the owned items travel through static fields, so
 * two days cannot run at once in one process.
 */
#include "bot/balance_day.h"

#include "bot/view.h"
#include "content/host/bridge_install.h"
#include "content/register_content.h"
#include "core/DayPace.h"
#include "core/LevelManager.h"
#include "core/progress/FirstRunDefaults.h"
#include "core/progress/ScrambledCounter.h"
#include "fx/GameSounds.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"
#include "platform/headless_services.h"

namespace sk {

std::unique_ptr<Engine> make_headless_game(const BalanceData& balance, std::uint64_t seed,
                                           std::unique_ptr<Clock> clock) {
    EngineServices services = headless_services(seed);
    // Without a clock from the caller, the one that headless_services set up stays in place.
    if (clock) services.clock = std::move(clock);
    auto engine = std::make_unique<Engine>(std::move(services));
    engine->set_renders(false);
    load_game_sounds(*engine);
    install_host_bridge(*engine, HostSettings{});
    register_content(*engine, balance);
    return engine;
}

void prepare_store(Engine& engine, const DaySetup& setup) {
    PrefStore& store = engine.store();
    // Takes the same random source as the counters below, so moving it after them can change what
    // a seed gives.
    write_first_run_defaults(store, engine.random(), FirstRunVariant::LevelScene);
    // The equipment of the day's stand (each scrambled write draws from the game's random, so the
    // US and China days write what they always wrote).
    if (LevelManager::country_of(setup.level) == "Italy") {
        for (const char* key : {"ItalyPlateUpgrade", "ItalyCokeUpgrade", "OvenUpgrade"})
            set_counter(store, key, setup.upgrades, engine.random());
        if (setup.fridge) store.set_int("Fridge", 1);
    } else if (LevelManager::country_of(setup.level) == "Aus") {
        // The burger days were measured with these writes in this order.
        for (const char* key : {"PlateUpgrade", "GrillsUpgrade", "USCokeUpgrade", "ChinaPlateUpgrade",
                                "ChinaBowlsUpgrade", "ChinaPansUpgrade", "ChinaSoupContainerUpgrade", "AusPlateUpgrade",
                                "AusGrillsUpgrade", "AusCokeUpgrade", "FriesUpgrade"})
            set_counter(store, key, setup.upgrades, engine.random());
    } else {
        for (const char* key : {"PlateUpgrade", "GrillsUpgrade", "USCokeUpgrade", "ChinaPlateUpgrade",
                                "ChinaBowlsUpgrade", "ChinaPansUpgrade", "ChinaSoupContainerUpgrade"})
            set_counter(store, key, setup.upgrades, engine.random());
    }
    if (setup.offers_seen)
        for (const char* key : {"belltrydone", "belltrydone2", "handcuffPanel"}) store.set_int(key, 2);
}

// The cast cuts the fraction: a target of 333 gives 499.5 and so 499.
int expert_score(int target) { return static_cast<int>(1.5f * static_cast<float>(target)); }

DayReport play_bot_day(Engine& engine, BotPlayer& bot, const DaySetup& setup, const BalanceData& balance, int fps,
                       double max_seconds) {
    DayReport r;
    r.level = setup.level;
    // A level outside the table gets target 0, and its expert score is then 0 too.
    r.target = setup.level >= 0 && static_cast<std::size_t>(setup.level) < balance.targets.size()
                   ? balance.targets[static_cast<std::size_t>(setup.level)]
                   : 0;
    r.expert = expert_score(r.target);
    PrefStore& store = engine.store();
    // The store may already hold earlier days, so the day's own figures are taken as differences
    // from these counts.
    const int served_before = store.get_int("CustomerServed", 0);
    const int perfect_before = store.get_int("Perfectachieved", 0);
    const std::uint64_t actions_before = bot.actions();

    // The menu reads the owned cupcakes and handcuffs before a level; then the level starts.
    MenuManager::cupcakeNo = get_counter(store, "Cupcake");
    MenuManager::handcuffNo = get_counter(store, "Handcuff");
    LevelManager::levelNo = setup.level;
    DayPace::relaxed = setup.relaxed;
    engine.load_scene(LevelManager::scene_of(setup.level));
    engine.set_target_fps(fps);
    const float dt = 1.0f / static_cast<float>(fps);
    // Counts simulated time: 400 seconds at 120 fps is 48000 frames, however long they take to
    // compute.
    const long cap = static_cast<long>(max_seconds * fps);
    const int days_before = bot.days_seen();
    bool over = false;
    for (; r.frames < cap && !engine.quit_requested(); ++r.frames) {
        // The bot acts before the frame is stepped. The day count is checked before the early
        // exit, so a day that ends in the very call where the bot stops still counts as ended.
        const bool going = bot.before_frame(engine);
        if (bot.days_seen() > days_before) over = true;
        if (!going) break;
        engine.step(dt);
    }
    r.ended = over;
    const BotView view(engine);
    r.earned = BotView::number(view.text("HUD/GameOverPanel/Panel/Earnings")).value_or(0);
    r.served = store.get_int("CustomerServed", 0) - served_before;
    r.perfect = store.get_int("Perfectachieved", 0) - perfect_before;
    r.actions = bot.actions() - actions_before;
    return r;
}

}  // namespace sk
