#pragma once
// Runs the built stallkeeper program as a child process and collects what it printed.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace sk::test {

struct GameRun {
    int exit_code = -1;      // -1 when it did not exit by itself
    bool timed_out = false;  // killed after the time limit
    std::string out, err;
};

// The stallkeeper program that was built next to this test program.
std::filesystem::path game_program();

// Runs it with `args` on SDL's dummy sound and video drivers; kills it after `limit`.
GameRun run_game(const std::vector<std::string>& args, std::chrono::seconds limit = std::chrono::seconds(120));

}  // namespace sk::test
