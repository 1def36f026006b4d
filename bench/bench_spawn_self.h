#pragma once
// Start-up benchmarks re-run their own program with a flag: the child starts from nothing (exec,
// dynamic loading, static start-up), prints one line of figures and exits; the parent times
// from just before the spawn to the moment that line arrives.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

extern char** environ;

namespace sk::bench {

inline double ms_between(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct SpawnedLine {
    bool ok = false;  // the line came and the child then exited with 0
    std::string line;
    double spawn_to_line_ms = 0;
};

// Runs this program again as `name flag` and reads its output up to the first line that starts
// with `prefix`; the rest of the output is drained before the child is waited for.
inline SpawnedLine spawn_self_for_line(const char* name, const char* flag, std::string_view prefix) {
    SpawnedLine out;
    std::array<char, 4096> exe{};
    const ssize_t len = readlink("/proc/self/exe", exe.data(), exe.size() - 1);
    int fds[2];
    if (len <= 0 || pipe(fds) != 0) return out;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::string arg0 = name, arg1 = flag;
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, exe.data(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    FILE* from_child = spawned == 0 ? fdopen(fds[0], "r") : nullptr;
    if (from_child == nullptr) {
        close(fds[0]);
        return out;
    }
    std::array<char, 512> line{};
    bool seen = false;
    while (std::fgets(line.data(), static_cast<int>(line.size()), from_child)) {
        if (std::string_view(line.data()).starts_with(prefix)) {
            out.spawn_to_line_ms = ms_between(start, std::chrono::steady_clock::now());
            out.line = line.data();
            seen = true;
            break;
        }
    }
    while (std::fgets(line.data(), static_cast<int>(line.size()), from_child)) {
    }
    std::fclose(from_child);
    int status = 0;
    waitpid(pid, &status, 0);
    out.ok = seen && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return out;
}

}  // namespace sk::bench
