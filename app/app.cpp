#include "app/app.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <optional>
#include <string_view>

#include "app/automation.h"
#include "app/input_recording.h"
#include "app/options.h"
#include "app/run_files.h"
#include "app/script.h"
#include "app/shared_state.h"
#include "bot/balance_campaign.h"
#include "bot/balance_tool.h"
#include "bot/player.h"
#include "content/host/bridge_install.h"
#include "content/register_content.h"
#include "content/store_notice.h"
#include "core/BalanceData.h"
#include "core/DayPace.h"
#include "core/GameSettings.h"
#include "core/LevelManager.h"
#include "core/StandRegistry.h"
#include "core/progress/ScrambledCounter.h"
#include "fx/GameSounds.h"
#include "menu/MenuManager.h"
#include "platform/data_folder.h"
#include "platform/engine.h"
#include "platform/main_loop.h"
#include "platform/message_window.h"
#include "platform/store/sqlite_pref_store.h"
#include "platform/text_language.h"

namespace sk {

namespace {

// A named store wins over `--fresh`, so both together still use the named file. Without a data
// folder the file name is relative and lands in the working directory. The folder is joined as it
// comes, so it has to end in its own separator.
std::string store_path(const Options& o) {
    if (!o.store.empty()) return o.store;
    if (o.fresh) return ":memory:";  // a fresh start never touches the player's own progress
    const std::string folder = user_data_folder();
    return folder.empty() ? std::string("stallkeeper-progress.db") : folder + "progress.db";
}

// The scene a direct start in `level` plays in, or -1 outside the listed stands' days.
int start_level(int level) {
    // The level number is shared static state, so it is set here, before the caller loads the
    // scene that plays it.
    LevelManager::levelNo = level;
    return LevelManager::scene_of(level);
}

// The name a listed stand gives its scene, for the message when the scene is missing.
std::string_view country_scene_name(int scene) {
    const StandEntry* stand = stand_of_scene(scene);
    return stand ? stand->sceneName : std::string_view{};
}

// Returns the exit code for a refused command line, so that app_main can print and leave in one
// statement.
int fail_arguments(const std::string& message) {
    std::fprintf(stderr, "stallkeeper: %s\n", message.c_str());
    return 2;
}

// Another running game has the progress file: say so in the log and, for a player who started
// the game from a desktop menu and sees no log, in a window; then stop without touching it.
int refuse_file_in_use(const Options& o, const std::string& progress_file, const StoreOpenResult& store) {
    const std::string by = store.in_use_by > 0 ? fmt::format(" (process {})", store.in_use_by) : std::string();
    std::fprintf(stderr,
                 "stallkeeper: the progress file '%s' is in use by another running game%s; close that game first\n",
                 progress_file.c_str(), by.c_str());
    if (!o.headless) show_message_window("Stallkeeper", store.notice);
    return 1;
}

}  // namespace

int app_main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const ParseResult parsed = parse_options(args);
    if (!parsed.error.empty()) return fail_arguments(parsed.error);
    Options o = parsed.options;
    if (o.help) {
        std::fputs(help_text().c_str(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("stallkeeper %s\n", SK_VERSION);
        return 0;
    }
    spdlog::set_level(o.headless ? spdlog::level::warn : spdlog::level::info);

    // A file named by mistake (a text, a folder, a FIFO) is refused as it is, never moved aside.
    if (!o.store.empty())
        if (const std::string problem = named_store_problem(o.store); !problem.empty())
            return fail_arguments(fmt::format("--store: '{}' is {}; it was left as it is", o.store, problem));
    const std::string progress_file = store_path(o);
    const std::string settings_file = settings_path(o.settings);
    if (!o.settings.empty() && is_part_of_store(o.settings, progress_file))
        return fail_arguments(fmt::format("--settings '{}' would overwrite the progress file ('{}')", o.settings,
                                          progress_file));

    // Every file the run reads is checked before a window opens.
    ScriptParse script;
    if (!o.script.empty()) {
        script = load_script(o.script);
        for (const auto& e : script.errors) std::fprintf(stderr, "%s\n", e.c_str());
        if (!script.errors.empty()) return 2;
    }
    // ... and no file it writes may be one it reads or the progress file.
    if (const std::string conflict = run_file_conflict(o, progress_file, o.script.empty() ? nullptr : &script.script);
        !conflict.empty())
        return fail_arguments(conflict);
    if (const std::string problem = run_output_problem(o); !problem.empty()) return fail_arguments(problem);
    RecordingParse replay;
    if (!o.replay.empty()) {
        replay = load_recording(o.replay);
        if (!replay.error.empty()) return fail_arguments("--replay: " + replay.error);
        // The recorded run's own seed and frame rate, unless the command line says otherwise.
        if (replay.recording.seed && !o.seed_given) {
            o.seed = *replay.recording.seed;
            o.seed_given = true;
        }
        if (replay.recording.fps > 0 && !o.fps_given) o.fps = replay.recording.fps;
    }
    std::ofstream record_file;
    std::optional<InputRecorder> recorder;
    if (!o.record.empty()) {
        record_file.open(o.record, std::ios::binary | std::ios::trunc);
        if (!record_file) return fail_arguments(fmt::format("--record: cannot write '{}'", o.record));
        recorder.emplace(record_file);
    }

    // The pictures, and the game's numbers beside them, are checked before anything starts.
    if (const std::string problem = asset_dir_problem(default_asset_dir()); !problem.empty()) {
        std::fprintf(stderr, "stallkeeper: %s\n", problem.c_str());
        return 1;
    }
    BalanceData balance;
    try {
        balance = load_balance(default_balance_path());
    } catch (const BalanceError& e) {
        std::fprintf(stderr, "stallkeeper: %s\n", e.what());
        return 1;
    }

    if (!o.balance.empty()) return run_balance_tool(o, balance);
    if (o.campaign) return run_campaign_tool(o, balance);

    // One game per progress file: a second one is told so before any window of its own opens.
    StoreOpenResult store = open_pref_store(progress_file, o.fresh && !o.store.empty());
    if (store.in_use) return refuse_file_in_use(o, progress_file, store);

    reset_shared_state();
    const SettingsLoad settings = settings_file.empty() ? SettingsLoad{} : load_player_settings(settings_file);
    if (std::string why; !o.language.empty() && !set_language_code(o.language, &why))
        return fail_arguments(fmt::format("--lang: no texts in '{}' ({})", o.language, why));
    EngineServices services;
    BackendOptions backend;
    backend.headless = o.headless;
    backend.asset_dir = default_asset_dir();
    backend.window_place = settings.settings.window;
    backend.fullscreen = settings.settings.fullscreen;
    try {
        services.backend = make_backend(backend);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "stallkeeper: could not open the window: %s (try --headless)\n", e.what());
        return 1;
    }
    services.audio = make_audio_device(!o.headless);
    services.store = std::move(store.store);
    if (o.clock) services.clock = std::make_unique<FixedClock>(*o.clock);
    services.seed = o.seed_given ? o.seed : (o.headless ? 1 : static_cast<std::uint64_t>(std::time(nullptr)));
    const std::uint64_t seed = services.seed;

    Engine engine(std::move(services));
    engine.set_renders(!o.headless);
    // A fresh start keeps the player's settings but, like its progress, writes nothing back.
    GameSettings& player_settings =
        GameSettings::install(engine, o.fresh && o.settings.empty() ? std::string() : settings_file, settings);
    player_settings.progressFile = progress_file;
    if (o.relaxed) DayPace::relaxed = *o.relaxed;  // this run only: the file keeps the player's choice
    if (!o.language.empty()) set_language_code(o.language);  // this run only, over the settings' language
    load_game_sounds(engine);
    install_host_bridge(engine, o.host);
    register_content(engine, balance);
    add_store_notice(engine, store.notice);
    if (o.level > 0) {
        // The owned cupcakes and handcuffs come with the player into the day, as from the menu.
        MenuManager::cupcakeNo = get_counter(engine.store(), "Cupcake");
        MenuManager::handcuffNo = get_counter(engine.store(), "Handcuff");
        const int scene = start_level(o.level);
        engine.load_scene(scene);
        if (!engine.scene_load_pending())
            return fail_arguments(
                fmt::format("--level: level {} plays in scene '{}' ({}), which this build does not have", o.level,
                            country_scene_name(scene), scene));
    } else if (!o.scene.empty()) {
        engine.load_scene(o.scene);
        if (!engine.scene_load_pending()) return fail_arguments(fmt::format("--scene: no scene named '{}'", o.scene));
    } else {
        engine.load_scene(0);
    }
    RunOptions run;
    run.headless = o.headless;
    run.fps = o.fps;
    run.seconds = o.seconds;
    Automation automation;
    automation.script = o.script.empty() ? nullptr : &script.script;
    automation.replay = o.replay.empty() ? nullptr : &replay.recording;
    automation.recorder = recorder ? &*recorder : nullptr;
    automation.seed = seed;
    automation.dump_path = o.dump;
    std::optional<BotPlayer> bot;
    if (o.autoplay) {
        BotOptions bo;
        bo.seed = seed;
        if (o.balance_casual) bo.limits = casual_limits();
        bo.play_on = !o.headless;  // the window is a demo that goes on; headless plays one day
        bo.log_actions = !o.headless;
        bot.emplace(bo);
        run.before_frame = [&bot](Engine& e) { return bot->before_frame(e); };
    }
    const AutomationOutcome outcome = run_automated(engine, run, automation);
    if (!outcome.error.empty()) std::fprintf(stderr, "%s\n", outcome.error.c_str());

    int rc = outcome.exit_code;
    if (!o.screenshot.empty() && !engine.screenshot(o.screenshot)) {
        spdlog::error("could not write the screenshot '{}'", o.screenshot);
        if (rc == 0) rc = 1;
    }
    if (!o.headless) player_settings.RememberWindow();
    // The player asked to quit: the window goes at once; saving and taking the rest down follow.
    engine.backend().hide_window();
    engine.store().checkpoint();
    // A run that leaves progress behind unsaved has failed, even when everything else went well.
    if (engine.store().unsaved()) {
        std::fprintf(stderr, "stallkeeper: the progress of this run could not be saved to '%s': %s\n",
                     progress_file.c_str(), engine.store().problem().c_str());
        rc = 1;
    }
    return rc;
}

}  // namespace sk
