#pragma once
// Start-up to the first drawn frame. The bench program re-runs itself with --first-frame:
// the child builds a headless offscreen engine and the level, steps one rendered frame,
// prints how long each part took since main() and exits. The parent times from just before
// the spawn to the moment that line arrives, so the figure includes exec, dynamic loading
// and static start-up as well.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string>

#include "bench/bench_engine.h"
#include "bench/bench_level_scene.h"

extern char** environ;

namespace sk::bench {

inline constexpr const char* kFirstFrameFlag = "--first-frame";

struct FirstFrame {
    bool ok = false;
    double spawn_to_frame_ms = 0;                      // measured by the parent
    double engine_ms = 0, scene_ms = 0, frame_ms = 0;  // measured in the child from main()
};

inline double ms_between(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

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
    std::array<char, 4096> exe{};
    const ssize_t len = readlink("/proc/self/exe", exe.data(), exe.size() - 1);
    if (len <= 0) return out;
    int fds[2];
    if (pipe(fds) != 0) return out;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::string arg0 = "engine_bench", arg1 = kFirstFrameFlag;
    char* argv[] = {arg0.data(), arg1.data(), nullptr};

    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, exe.data(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    FILE* from_child = fdopen(fds[0], "r");
    if (spawned != 0 || !from_child) {
        if (from_child)
            std::fclose(from_child);
        else
            close(fds[0]);
        return out;
    }
    std::array<char, 512> line{};
    while (std::fgets(line.data(), static_cast<int>(line.size()), from_child)) {
        if (std::sscanf(line.data(), "first-frame %lf %lf %lf", &out.engine_ms, &out.scene_ms, &out.frame_ms) == 3) {
            out.spawn_to_frame_ms = ms_between(start, std::chrono::steady_clock::now());
            out.ok = true;
            break;
        }
    }
    while (std::fgets(line.data(), static_cast<int>(line.size()), from_child)) {
    }
    std::fclose(from_child);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out.ok = false;
    return out;
}

}  // namespace sk::bench
