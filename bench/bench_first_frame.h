#pragma once
// Start-up to the first drawn frame. The bench program re-runs itself with --first-frame:
// the child builds a headless offscreen engine and the level, steps one rendered frame,
// prints how long each part took since main() and exits. The parent times from just before
// the spawn to the moment that line arrives, so the figure includes exec, dynamic loading
// and static start-up as well.
#include <chrono>
#include <cstdio>

#include "bench/bench_engine.h"
#include "bench/bench_level_scene.h"
#include "bench/bench_spawn_self.h"

namespace sk::bench {

inline constexpr const char* kFirstFrameFlag = "--first-frame";

struct FirstFrame {
    bool ok = false;
    double spawn_to_frame_ms = 0;                      // measured by the parent
    double engine_ms = 0, scene_ms = 0, frame_ms = 0;  // measured in the child from main()
};

// The child's side: returns the process exit code.
inline int run_first_frame_child() {
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    LevelStats stats;  // outlives the engine's objects
    auto engine = make_bench_engine(true);
    const auto t1 = Clock::now();
    build_level(*engine, LevelCounts{}, stats, SceneParts::Full);
    const auto t2 = Clock::now();
    engine->step(kFrame);
    const auto t3 = Clock::now();
    std::printf("first-frame %.3f %.3f %.3f\n", ms_between(t0, t1), ms_between(t1, t2), ms_between(t2, t3));
    std::fflush(stdout);
    return 0;
}

// The parent's side: one spawn of this program in --first-frame mode.
inline FirstFrame spawn_first_frame() {
    FirstFrame out;
    const SpawnedLine got = spawn_self_for_line("engine_bench", kFirstFrameFlag, "first-frame ");
    out.spawn_to_frame_ms = got.spawn_to_line_ms;
    out.ok = got.ok && std::sscanf(got.line.c_str(), "first-frame %lf %lf %lf", &out.engine_ms, &out.scene_ms,
                                   &out.frame_ms) == 3;
    return out;
}

}  // namespace sk::bench
