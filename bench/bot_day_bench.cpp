// What a day played by the autoplay bot costs, headless at 120 frames a second, on a busy US day
// (level 5) and a busy China day (level 15), the benchmark's argument: the wall time of
// a whole day (goal: under 0.15 s in the release build, bot included), the bot's own cost per
// frame (median, 99th percentile, worst), heap allocations in a steady frame (goal 0) and the
// process's peak memory.
//
// Heap allocations are counted as bench/bench_allocations.h says.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "bench/bench_allocations.h"
#include "bench/bench_bare_sdl.h"
#include "bot/balance_day.h"
#include "core/LevelManager.h"
#include "core/UIManager.h"
#include "platform/engine.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFps = 120;
constexpr float kFrame = 1.0f / kFps;
// Busy days without a guided start: US 5 (sauces, cokes, two-item orders), China 15 (noodles and
// soup, two-item orders), Italy 28 (both pizzas, cokes, runaways, with every oven and the fridge),
// Australia 36 (every burger kind, fries, cokes).
constexpr int kUsLevel = 5, kChinaLevel = 15, kItalyLevel = 28, kAusLevel = 36;
constexpr double kSteadyAfter = 20;   // seconds: every kind of item has been made and served once

const sk::BalanceData& balance() {
    static const sk::BalanceData b = sk::load_balance(sk::default_balance_path());
    return b;
}

// A fresh game with the bot about to play `level`. The Italy day is its busiest: six ovens,
// plates and coke places, and the fridge.
struct BotGame {
    std::unique_ptr<sk::Engine> engine;
    sk::BotPlayer bot;
    sk::DaySetup setup;

    BotGame(std::uint64_t seed, int level) : bot(bot_options(seed)) {
        sk::reset_shared_state();
        engine = sk::make_headless_game(balance(), seed);
        setup.level = level;
        if (level == kItalyLevel) {
            setup.upgrades = 2;
            setup.fridge = true;
        }
        sk::prepare_store(*engine, setup);
    }
    static sk::BotOptions bot_options(std::uint64_t seed) {
        sk::BotOptions o;
        o.seed = seed;
        return o;
    }
};

double peak_rss_mb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

double percentile_us(std::vector<std::int64_t>& ns, double q) {
    if (ns.empty()) return 0;
    std::sort(ns.begin(), ns.end());
    const auto rank = static_cast<std::size_t>(q * static_cast<double>(ns.size() - 1) + 0.5);
    return static_cast<double>(ns[rank]) / 1000.0;
}

// A whole day, from the direct start to the end-of-day panel.
void BM_BotDay(benchmark::State& state) {
    spdlog::set_level(spdlog::level::err);
    std::uint64_t seed = 1;
    long frames = 0, earned = 0, days = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BotGame game(seed++, static_cast<int>(state.range(0)));
        state.ResumeTiming();
        const sk::DayReport r = sk::play_bot_day(*game.engine, game.bot, game.setup, balance(), kFps);
        state.PauseTiming();
        if (!r.ended) state.SkipWithError("the day did not end");
        frames += r.frames;
        earned += r.earned;
        ++days;
        game.engine.reset();
        state.ResumeTiming();
    }
    state.counters["frames_per_day"] = static_cast<double>(frames) / static_cast<double>(days);
    state.counters["earned_per_day"] = static_cast<double>(earned) / static_cast<double>(days);
    state.counters["peak_rss_MB"] = peak_rss_mb();
}
BENCHMARK(BM_BotDay)->Arg(kUsLevel)->Arg(kChinaLevel)->Arg(kItalyLevel)->Arg(kAusLevel)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// A whole frame of the day (the bot looking and acting, then the engine's step), the dearest frame
// of each day's end (the end-of-day panel opening and counting up, until the bot has read it), the
// bot's own share, and the heap allocations of a steady frame. Each round plays two days in one
// game, as a player who restarts the level does: frames are timed on both, allocations are
// counted on the second day once it is `kSteadyAfter` seconds old (the first day meets every
// picture, text size and store key for the first time): those of the play, and apart from them
// those of the day's end (from the frame the day ends until the bot has seen the results).
void BM_BotFrame(benchmark::State& state) {
    spdlog::set_level(spdlog::level::err);
    std::vector<std::int64_t> bot_ns, frame_ns, day_end_ns;  // day_end_ns: the dearest frame of each day's end
    std::int64_t worst_ns = 0;
    double worst_at = 0;  // seconds into the day at the worst frame, to find what it did
    std::uint64_t steady_frames = 0, bot_allocations = 0, frame_allocations = 0, day_end_allocations = 0;
    std::uint64_t counted_days = 0, seed = 100;
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state) {
        BotGame game(seed++, level);
        for (int day = 0; day < 2; ++day) {
            sk::LevelManager::levelNo = level;
            game.engine->load_scene(sk::LevelManager::scene_of(level));
            game.engine->step(kFrame);  // the scene is built at the end of this frame
            const double day_start = game.engine->time().unscaled_time;
            bot_ns.reserve(bot_ns.size() + 60 * kFps * 6);
            frame_ns.reserve(frame_ns.size() + 60 * kFps * 6);
            const int days_before = game.bot.days_seen();
            std::int64_t day_end_worst = 0;
            for (int f = 0; f < 400 * kFps && game.bot.days_seen() == days_before; ++f) {
                const double into_day = game.engine->time().unscaled_time - day_start;
                const bool steady = day == 1 && into_day > kSteadyAfter;
                const std::uint64_t a0 = sk::bench::g_allocations.load();
                sk::bench::g_counting = steady;
                const auto t0 = Clock::now();
                game.bot.before_frame(*game.engine);
                const auto t1 = Clock::now();
                const std::uint64_t a1 = sk::bench::g_allocations.load();
                game.engine->step(kFrame);
                const auto t2 = Clock::now();
                sk::bench::g_counting = false;
                const std::uint64_t a2 = sk::bench::g_allocations.load();
                if (into_day > 1) {
                    bot_ns.push_back((t1 - t0).count());
                    frame_ns.push_back((t2 - t0).count());
                    if ((t2 - t0).count() > worst_ns) {
                        worst_ns = (t2 - t0).count();
                        worst_at = into_day;
                    }
                }
                const bool ended = sk::UIManager::_instance && sk::UIManager::_instance->ending;
                if (ended) day_end_worst = std::max<std::int64_t>(day_end_worst, (t2 - t0).count());
                if (steady && ended) {
                    day_end_allocations += a2 - a0;
                } else if (steady) {
                    ++steady_frames;
                    bot_allocations += a1 - a0;
                    frame_allocations += a2 - a0;
                }
            }
            day_end_ns.push_back(day_end_worst);
            counted_days += day == 1 ? 1 : 0;
            if (game.bot.days_seen() == days_before) state.SkipWithError("the day did not end");
        }
    }
    state.counters["frame_median_us"] = percentile_us(frame_ns, 0.5);
    state.counters["frame_p99_us"] = percentile_us(frame_ns, 0.99);
    state.counters["frame_worst_us"] = percentile_us(frame_ns, 1.0);
    state.counters["frame_worst_at_s"] = worst_at;
    state.counters["day_end_worst_us"] = percentile_us(day_end_ns, 0.5);  // median over the days played
    state.counters["bot_median_us"] = percentile_us(bot_ns, 0.5);
    state.counters["bot_p99_us"] = percentile_us(bot_ns, 0.99);
    state.counters["bot_worst_us"] = percentile_us(bot_ns, 1.0);
    const double steady = static_cast<double>(std::max<std::uint64_t>(1, steady_frames));
    state.counters["bot_allocs_per_frame"] = static_cast<double>(bot_allocations) / steady;
    state.counters["frame_allocs_per_frame"] = static_cast<double>(frame_allocations) / steady;
    state.counters["day_end_allocs"] =
        static_cast<double>(day_end_allocations) / static_cast<double>(std::max<std::uint64_t>(1, counted_days));
    state.counters["peak_rss_MB"] = peak_rss_mb();
}
BENCHMARK(BM_BotFrame)->Arg(kUsLevel)->Arg(kChinaLevel)->Arg(kItalyLevel)->Arg(kAusLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

// A busy frame of the day drawn offscreen through the engine, against a bare SDL loop copying
// the same pictures to the same rects (no tree walk, no sorting, no text, tints or turns), one
// frame each in turn so that the machine's load hits both alike. `ratio` is ours over bare.
void BM_BotDayRenderRatio(benchmark::State& state) {
    spdlog::set_level(spdlog::level::err);
    const int level = static_cast<int>(state.range(0));
    BotGame game(7, level);
    sk::LevelManager::levelNo = level;
    game.engine->load_scene(sk::LevelManager::scene_of(level));
    for (int f = 0; f < 60 * kFps; ++f) {  // a minute into the day: customers, food, coins
        game.bot.before_frame(*game.engine);
        game.engine->step(kFrame);
    }
    game.engine->backend().set_offscreen(true);
    game.engine->set_renders(true);
    for (int f = 0; f < 10; ++f) game.engine->step(0);  // the first frames rasterise the pictures
    const std::string assets = sk::default_asset_dir();
    const sk::DrawList& list = game.engine->build_draw_list();
    // What only our frame does: the bare loop copies each picture plainly.
    int texts = 0, boxes = 0, turned = 0, mirrored = 0, tinted = 0, filled = 0;
    for (const sk::DrawCmd& c : list.cmds) {
        texts += c.kind == sk::DrawCmd::Kind::Text ? 1 : 0;
        boxes += c.kind == sk::DrawCmd::Kind::Rect ? 1 : 0;
        if (c.kind != sk::DrawCmd::Kind::Picture) continue;
        turned += c.rotation != 0 ? 1 : 0;
        mirrored += c.rotation == 0 && (c.flip_x || c.flip_y) ? 1 : 0;
        tinted += c.color.r < 1 || c.color.g < 1 || c.color.b < 1 || c.color.a < 1 ? 1 : 0;
        filled += c.fill != sk::FillMethod::None ? 1 : 0;
    }
    sk::bench::BareSdlFrame bare(list, game.engine->backend(), assets, sk::bench::shipped_picture_names(assets));
    if (bare.sprites() < 30) {
        state.SkipWithError("the frame holds too few pictures for a busy day");
        return;
    }
    // The same frame again each time: time stands, the picture is redrawn.
    sk::bench::time_against_bare(state, bare, [&] { game.engine->step(0); });
    state.counters["pictures"] = static_cast<double>(bare.sprites());
    state.counters["texts"] = texts;
    state.counters["boxes"] = boxes;
    state.counters["turned"] = turned;
    state.counters["mirrored"] = mirrored;  // not turned
    state.counters["tinted"] = tinted;
    state.counters["filled"] = filled;
}
BENCHMARK(BM_BotDayRenderRatio)->Arg(kUsLevel)->Arg(kChinaLevel)->Arg(kItalyLevel)->Arg(kAusLevel)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
