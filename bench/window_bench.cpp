// The game in a real window, as a player meets it: how long the program takes from its start to
// the first drawn frame of the menu, and whether a busy day of each stand holds the frame rate
// it asks for (120 a second), with the bot playing through the pointer and time running in real
// seconds as in the game's own loop.
//
// It needs a display and is not part of the test suite; docs/performance.md says how to run it
// under Xvfb with the software GL driver on two cores. Options:
//   --seconds S     real seconds each busy day is drawn for (default 10)
//   --fps N         the asked frame rate (default 120)
//   --levels A,B,.. the busy days (default 5,15,28,36: one per stand)
//   --starts N      how many times the start is measured (default 5; 0 skips it)
//   --first-frame   the child mode the start measurement spawns
#include <SDL.h>
#include <SDL_opengl.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/shared_state.h"
#include "bench/bench_spawn_self.h"
#include "bot/balance_day.h"
#include "bot/player.h"
#include "content/host/bridge_install.h"
#include "content/register_content.h"
#include "core/BalanceData.h"
#include "core/LevelManager.h"
#include "fx/GameSounds.h"
#include "platform/engine.h"
#include "platform/store/sqlite_pref_store.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kChildFlag = "--first-frame";

using sk::bench::ms_between;

// The services the program gives a windowed game: the window, sound when a device opens, a
// store (in memory here, so that every run starts alike).
sk::EngineServices window_services(std::uint64_t seed) {
    sk::EngineServices s;
    sk::BackendOptions b;
    b.asset_dir = sk::default_asset_dir();
    s.backend = sk::make_backend(b);
    s.audio = sk::make_audio_device(true);
    s.store = sk::open_pref_store(":memory:", false).store;
    s.seed = seed;
    return s;
}

// The GL driver behind the window's renderer ("llvmpipe ..." for the software one).
std::string gl_renderer_name() {
    if (SDL_GL_GetCurrentContext() == nullptr) return "no GL context";
    using GetString = const GLubyte* (*)(GLenum);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = get != nullptr ? get(GL_RENDERER) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : "?";
}

// ---- start to first frame ------------------------------------------------------------------

// The child: the program's own start (numbers, window, sound, store, engine, sounds, content,
// the menu), then frames until the menu has been drawn and presented. Prints the time of each
// part since the child's main().
int first_frame_child(Clock::time_point started) {
    spdlog::set_level(spdlog::level::warn);
    const sk::BalanceData balance = sk::load_balance(sk::default_balance_path());
    sk::reset_shared_state();
    const auto t_numbers = Clock::now();
    sk::EngineServices services;
    sk::BackendOptions window;
    window.asset_dir = sk::default_asset_dir();
    services.backend = sk::make_backend(window);
    const auto t_window = Clock::now();
    services.audio = sk::make_audio_device(true);
    const auto t_audio = Clock::now();
    services.store = sk::open_pref_store(":memory:", false).store;
    sk::Engine engine(std::move(services));
    const auto t_engine = Clock::now();
    engine.set_renders(true);
    sk::load_game_sounds(engine);
    const auto t_sounds = Clock::now();
    sk::install_host_bridge(engine, sk::HostSettings{});
    sk::register_content(engine, balance);
    engine.load_scene(0);
    engine.step(1.0f / 120);  // the menu is built at the end of this frame, and drawn in the next
    const auto t_built = Clock::now();
    engine.step(1.0f / 120);
    const auto t_drawn = Clock::now();
    std::printf("first-frame %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", ms_between(started, t_numbers),
                ms_between(t_numbers, t_window), ms_between(t_window, t_audio), ms_between(t_audio, t_engine),
                ms_between(t_engine, t_sounds), ms_between(t_sounds, t_built), ms_between(t_built, t_drawn));
    std::fflush(stdout);
    return 0;
}

struct StartFigures {
    bool ok = false;
    double spawn_to_frame_ms = 0;  // measured by the parent, from just before the spawn
    // The parts, measured by the child from its main().
    double numbers_ms = 0, window_ms = 0, audio_ms = 0, engine_ms = 0, sounds_ms = 0, built_ms = 0, drawn_ms = 0;
};

StartFigures spawn_first_frame() {
    StartFigures out;
    const sk::bench::SpawnedLine got = sk::bench::spawn_self_for_line("window_bench", kChildFlag, "first-frame ");
    out.spawn_to_frame_ms = got.spawn_to_line_ms;
    out.ok = got.ok && std::sscanf(got.line.c_str(), "first-frame %lf %lf %lf %lf %lf %lf %lf", &out.numbers_ms,
                                   &out.window_ms, &out.audio_ms, &out.engine_ms, &out.sounds_ms, &out.built_ms,
                                   &out.drawn_ms) == 7;
    return out;
}

void measure_starts(int starts) {
    std::vector<StartFigures> runs;
    for (int i = 0; i < starts; ++i) {
        const StartFigures f = spawn_first_frame();
        if (!f.ok) {
            std::printf("start %d: the child failed (is there a display?)\n", i + 1);
            continue;
        }
        runs.push_back(f);
    }
    if (runs.empty()) return;
    std::sort(runs.begin(), runs.end(),
              [](const StartFigures& a, const StartFigures& b) { return a.spawn_to_frame_ms < b.spawn_to_frame_ms; });
    const StartFigures& median = runs[runs.size() / 2];
    std::printf("start to first frame of the menu: median %.0f ms (best %.0f, worst %.0f, %zu starts)\n",
                median.spawn_to_frame_ms, runs.front().spawn_to_frame_ms, runs.back().spawn_to_frame_ms, runs.size());
    std::printf(
        "  the median start, from the child's main(): numbers %.0f ms, window %.0f ms, sound device %.0f ms, "
        "store and engine %.0f ms, sounds %.0f ms, menu built %.0f ms, first frame drawn %.0f ms\n",
        median.numbers_ms, median.window_ms, median.audio_ms, median.engine_ms, median.sounds_ms, median.built_ms,
        median.drawn_ms);
}

// ---- a busy day in the window ----------------------------------------------------------------

struct DayFigures {
    int level = 0;
    double seconds = 0;  // real seconds drawn
    long frames = 0;
    long missed = 0;  // frames the asked rate would have shown in that time and the game did not
    long late = 0;    // frames that ended after their due time
    double work_p50_ms = 0, work_p99_ms = 0;  // the bot and the engine's step, present included
    std::string renderer;
};

double percentile_ms(std::vector<double>& ms, double q) {
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    return ms[static_cast<std::size_t>(q * static_cast<double>(ms.size() - 1) + 0.5)];
}

// A day of `level` played by the bot a minute in (with rendering off, so quickly), then drawn in
// the window for `seconds`, paced as the game's loop paces itself.
DayFigures window_day(const sk::BalanceData& balance, int level, double seconds, int fps) {
    DayFigures out;
    out.level = level;
    sk::reset_shared_state();
    sk::Engine engine(window_services(7));
    sk::load_game_sounds(engine);
    sk::install_host_bridge(engine, sk::HostSettings{});
    sk::register_content(engine, balance);
    out.renderer = gl_renderer_name();
    sk::DaySetup setup;
    setup.level = level;
    if (sk::LevelManager::country_of(level) == "Italy") {  // its busiest: every oven and the fridge
        setup.upgrades = 2;
        setup.fridge = true;
    }
    sk::prepare_store(engine, setup);
    sk::BotOptions options;
    options.seed = 7;
    sk::BotPlayer bot(options);
    sk::LevelManager::levelNo = level;
    engine.load_scene(sk::LevelManager::scene_of(level));
    engine.set_target_fps(fps);
    const float step = 1.0f / static_cast<float>(fps);
    engine.set_renders(false);
    for (int f = 0; f < 60 * fps; ++f) {  // a minute into the day: customers, food, coins
        bot.before_frame(engine);
        engine.step(step);
    }
    engine.set_renders(true);
    for (int f = 0; f < 10; ++f) {  // the first frames rasterise the pictures and texts
        bot.before_frame(engine);
        engine.step(step);
    }

    const auto frame_length = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    std::vector<double> work_ms;
    work_ms.reserve(static_cast<std::size_t>(seconds * fps * 2) + 16);
    const auto begin = Clock::now();
    auto last = begin, deadline = begin;
    while (ms_between(begin, Clock::now()) < seconds * 1000) {
        const auto t0 = Clock::now();
        bot.before_frame(engine);
        const float dt =
            out.frames == 0 ? step : std::clamp(std::chrono::duration<float>(t0 - last).count(), 0.0f, 0.1f);
        last = t0;
        engine.step(dt);
        const auto t1 = Clock::now();
        work_ms.push_back(ms_between(t0, t1));
        ++out.frames;
        deadline += frame_length;
        if (t1 > deadline) ++out.late;
        if (deadline < t1 - std::chrono::milliseconds(50)) deadline = t1;  // fell behind: do not race
        std::this_thread::sleep_until(deadline);
    }
    out.seconds = ms_between(begin, Clock::now()) / 1000;
    out.missed = std::max(0L, static_cast<long>(out.seconds * fps + 0.5) - out.frames);
    out.work_p50_ms = percentile_ms(work_ms, 0.5);
    out.work_p99_ms = percentile_ms(work_ms, 0.99);
    return out;
}

std::vector<int> parse_levels(const char* text) {
    std::vector<int> levels;
    for (const char* p = text; *p != '\0';) {
        char* end = nullptr;
        const long v = std::strtol(p, &end, 10);
        if (end == p) break;
        if (v >= 1 && v <= 40) levels.push_back(static_cast<int>(v));
        p = *end == ',' ? end + 1 : end;
    }
    return levels;
}

}  // namespace

int main(int argc, char** argv) {
    const auto started = Clock::now();
    double seconds = 10;
    int fps = 120, starts = 5;
    std::vector<int> levels{5, 15, 28, 36};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool has_value = i + 1 < argc;
        if (a == kChildFlag) return first_frame_child(started);
        if (a == "--seconds" && has_value) {
            seconds = std::atof(argv[++i]);
        } else if (a == "--fps" && has_value) {
            fps = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--levels" && has_value) {
            levels = parse_levels(argv[++i]);
        } else if (a == "--starts" && has_value) {
            starts = std::max(0, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "window_bench: unknown option '%s' (see the head of bench/window_bench.cpp)\n",
                         a.c_str());
            return 2;
        }
    }
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        std::fprintf(stderr, "window_bench: no display; run it under xvfb-run (docs/performance.md)\n");
        return 2;
    }
    spdlog::set_level(spdlog::level::err);
    measure_starts(starts);
    const sk::BalanceData balance = sk::load_balance(sk::default_balance_path());
    for (const int level : levels) {
        try {
            const DayFigures d = window_day(balance, level, seconds, fps);
            std::printf(
                "level %2d (%s): %.1f fps held of %d asked, %ld of %ld frames missed, %ld late; "
                "frame work median %.2f ms, p99 %.2f ms [%s]\n",
                d.level, std::string(sk::LevelManager::country_of(d.level)).c_str(),
                static_cast<double>(d.frames) / d.seconds, fps, d.missed, d.frames + d.missed, d.late, d.work_p50_ms,
                d.work_p99_ms, d.renderer.c_str());
            std::fflush(stdout);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "level %d: %s\n", level, e.what());
            return 1;
        }
    }
    return 0;
}
