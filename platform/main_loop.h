#pragma once
// Runs frames until the game quits or the run's time is up. Headless runs step a fixed
// 1/fps as fast as they can; the window measures real time and paces to the target rate.
#include <functional>

namespace sk {

class Engine;

struct RunOptions {
    bool headless = false;
    int fps = 120;
    double seconds = -1;  // stop after this much unscaled frame time (< 0: no limit)
    // Called before each frame (scripts, replays and the bot feed input here); returning
    // false ends the run.
    std::function<bool(Engine&)> before_frame;
};

// Returns the number of frames run.
long run_frames(Engine& engine, const RunOptions& options);

}  // namespace sk
