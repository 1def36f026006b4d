// What a frame of the engine costs on a level-sized scene, headless at a fixed 1/120 s step:
// update cost per frame (median, 99th percentile, worst) at level size and at ten times the
// density, heap allocations in a steady frame, offscreen drawing against a bare SDL loop,
// and start-up to the first drawn frame.
//
// Heap allocations are counted by replacing the global operator new in this program; only
// allocations made while a counting scope is open on any thread are counted. To find who
// allocates, run under gdb with `break sk::bench::counted_allocation` and look at `bt`.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string_view>
#include <vector>

#include "bench/bench_allocations.h"
#include "bench/bench_bare_sdl.h"
#include "bench/bench_engine.h"
#include "bench/bench_first_frame.h"
#include "bench/bench_frame_samples.h"
#include "bench/bench_level_scene.h"

// ---- benchmarks ------------------------------------------------------------------------------

namespace {

using sk::bench::kFrame;
using Clock = std::chrono::steady_clock;

// Long enough for every mover, walker, tween and call to have gone through its cycle, so
// the lists and pair buffers have reached their working size.
constexpr int kWarmupFrames = 2400;
constexpr int kTimedFrames = 20000;
constexpr int kAllocationFrames = 1000;

void per_frame(benchmark::State& state, const char* name, std::uint64_t total) {
    state.counters[name] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kAvgIterations);
}

// A level on a fresh engine, stepped past its warm-up.
struct SteadyLevel {
    sk::bench::LevelStats stats;  // declared first: outlives the objects that count into it
    std::unique_ptr<sk::Engine> engine;

    SteadyLevel(int density, bool offscreen, sk::bench::SceneParts parts, int warmup = kWarmupFrames)
        : engine(sk::bench::make_bench_engine(offscreen)) {
        sk::bench::build_level(*engine, sk::bench::LevelCounts::times(density), stats, parts);
        for (int i = 0; i < warmup; ++i) engine->step(kFrame);
    }
};

// The scene must really do what it claims, or its figures mean nothing.
bool check_level_worked(benchmark::State& state, const sk::bench::LevelStats& before,
                        const sk::bench::LevelStats& after) {
    if (after.overlaps == before.overlaps || after.partings == before.partings) {
        state.SkipWithError("no colliders met or parted while timed");
        return false;
    }
    if (after.calls == before.calls || after.walk_steps == before.walk_steps || after.hits == before.hits) {
        state.SkipWithError("scheduled calls, walkers or the pointer probe did nothing while timed");
        return false;
    }
    return true;
}

void level_frames(benchmark::State& state, int density) {
    SteadyLevel level(density, false, sk::bench::SceneParts::Full);
    const sk::bench::LevelStats before = level.stats;
    sk::bench::FrameSamples samples(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto t0 = Clock::now();
        level.engine->step(kFrame);
        samples.add(Clock::now() - t0);
    }
    if (!check_level_worked(state, before, level.stats)) return;
    state.counters["p50_us"] = samples.percentile_us(0.50);
    state.counters["p99_us"] = samples.percentile_us(0.99);
    state.counters["max_us"] = samples.max_us();
    state.counters["mean_us"] = samples.mean_us();
    per_frame(state, "overlaps", level.stats.overlaps - before.overlaps);
    per_frame(state, "partings", level.stats.partings - before.partings);
    per_frame(state, "calls", level.stats.calls - before.calls);
}

void BM_LevelFrame(benchmark::State& state) { level_frames(state, 1); }
void BM_LevelFrameDense(benchmark::State& state) { level_frames(state, 10); }
BENCHMARK(BM_LevelFrame)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelFrameDense)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);

// A counter that missed allocations would report a clean frame: prove it sees one.
bool counter_sees_allocations(benchmark::State& state) {
    sk::bench::AllocationCount count;
    std::vector<int> probe(8);
    benchmark::DoNotOptimize(probe.data());
    if (count.taken() >= 1) return true;
    state.SkipWithError("the allocation counter does not see operator new");
    return false;
}

// Heap allocations during steady frames (argument: density).
void BM_SteadyFrameAllocations(benchmark::State& state) {
    if (!counter_sees_allocations(state)) return;
    SteadyLevel level(static_cast<int>(state.range(0)), false, sk::bench::SceneParts::Full);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        sk::bench::AllocationCount count;
        level.engine->step(kFrame);
        allocations += count.taken();
    }
    per_frame(state, "allocs_per_frame", allocations);
    state.counters["allocs_total"] = static_cast<double>(allocations);
}
BENCHMARK(BM_SteadyFrameAllocations)->Arg(1)->Arg(10)->Iterations(kAllocationFrames)->Unit(benchmark::kMicrosecond);

// ---- drawing ---------------------------------------------------------------------------------

constexpr int kRenderWarmup = 10;  // the first frame rasterises the pictures

bool check_sprites(benchmark::State& state, std::size_t drawn) {
    const auto wanted = static_cast<std::size_t>(sk::bench::LevelCounts{}.sprites);
    if (drawn == wanted) return true;
    state.SkipWithError("the frame does not hold the level's sprites");
    return false;
}

// The level's 60 sprites, still, drawn through the engine into the offscreen canvas.
void BM_OffscreenRender(benchmark::State& state) {
    SteadyLevel level(1, true, sk::bench::SceneParts::SpritesOnly, kRenderWarmup);
    if (!check_sprites(state, level.engine->build_draw_list().cmds.size())) return;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        sk::bench::AllocationCount count;
        level.engine->step(kFrame);
        allocations += count.taken();
    }
    per_frame(state, "allocs_per_frame", allocations);
    state.SetItemsProcessed(state.iterations() * sk::bench::LevelCounts{}.sprites);
}
BENCHMARK(BM_OffscreenRender)->Unit(benchmark::kMicrosecond);

// The same sprites at the same rects with the same textures, by a bare SDL loop.
void BM_BareSdlLoop(benchmark::State& state) {
    SteadyLevel level(1, false, sk::bench::SceneParts::SpritesOnly, 1);
    sk::bench::BareSdlFrame bare(level.engine->build_draw_list(), level.engine->backend(), sk::default_asset_dir());
    if (!check_sprites(state, bare.sprites())) return;
    bare.draw();
    for (auto _ : state) bare.draw();
    state.SetItemsProcessed(state.iterations() * sk::bench::LevelCounts{}.sprites);
}
BENCHMARK(BM_BareSdlLoop)->Unit(benchmark::kMicrosecond);

// Both, one frame each in turn, so a load that comes and goes on the machine hits both
// alike; `ratio` is ours over the bare loop.
void BM_OffscreenRenderRatio(benchmark::State& state) {
    SteadyLevel level(1, true, sk::bench::SceneParts::SpritesOnly, kRenderWarmup);
    sk::bench::BareSdlFrame bare(level.engine->build_draw_list(), level.engine->backend(), sk::default_asset_dir());
    if (!check_sprites(state, bare.sprites())) return;
    sk::bench::time_against_bare(state, bare, [&] { level.engine->step(kFrame); });
}
BENCHMARK(BM_OffscreenRenderRatio)->Unit(benchmark::kMicrosecond);

// The whole level drawn, HUD label included: its text changes every frame, so this shows
// what laying out and rasterising one changing label costs on top of the sprites.
void BM_LevelFrameRendered(benchmark::State& state) {
    SteadyLevel level(1, true, sk::bench::SceneParts::Full, kWarmupFrames);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        sk::bench::AllocationCount count;
        level.engine->step(kFrame);
        allocations += count.taken();
    }
    per_frame(state, "allocs_per_frame", allocations);
}
BENCHMARK(BM_LevelFrameRendered)->Unit(benchmark::kMicrosecond);

// ---- start-up --------------------------------------------------------------------------------

// In this process: engine construction, level build and the first rendered step.
void BM_EngineStartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto t0 = Clock::now();
        sk::bench::LevelStats stats;
        auto engine = sk::bench::make_bench_engine(true);
        sk::bench::build_level(*engine, sk::bench::LevelCounts{}, stats, sk::bench::SceneParts::Full);
        engine->step(kFrame);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
    }
}
BENCHMARK(BM_EngineStartToFirstFrame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// A new process each time: from just before the spawn to its first rendered frame.
void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    double engine_ms = 0, scene_ms = 0, frame_ms = 0, worst_ms = 0;
    for (auto _ : state) {
        const sk::bench::FirstFrame f = sk::bench::spawn_first_frame();
        if (!f.ok) {
            state.SkipWithError("the --first-frame child did not report a frame");
            break;
        }
        state.SetIterationTime(f.spawn_to_frame_ms / 1000.0);
        engine_ms += f.engine_ms;
        scene_ms += f.scene_ms;
        frame_ms += f.frame_ms;
        worst_ms = std::max(worst_ms, f.spawn_to_frame_ms);
    }
    const auto avg = [&](double v) { return benchmark::Counter(v, benchmark::Counter::kAvgIterations); };
    state.counters["engine_ms"] = avg(engine_ms);
    state.counters["scene_ms"] = avg(scene_ms);
    state.counters["first_step_ms"] = avg(frame_ms);
    state.counters["max_ms"] = worst_ms;
}
BENCHMARK(BM_ProcessStartToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    spdlog::set_level(spdlog::level::warn);  // logging in a frame would be a finding, not noise
    if (argc > 1 && std::string_view(argv[1]) == sk::bench::kFirstFrameFlag) return sk::bench::run_first_frame_child();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
