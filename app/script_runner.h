#pragma once
// Plays a script into a running engine, one frame at a time, through the same pointer and
// back-key events a person produces.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "app/script.h"
#include "platform/gfx/backend.h"

namespace sk {

class Engine;

class ScriptRunner {
public:
    enum class Step { RunFrame, Done, Failed };

    // `fps` is the run's frame rate: it turns seconds of waiting and of dragging into frames.
    ScriptRunner(const Script& script, int fps) : script_(script), fps_(fps > 0 ? fps : 120) {}

    // Called before each frame: pushes that frame's events and says whether to run it.
    // A line starts only once no scene load is pending, so it sees the scene it runs in.
    Step before_frame(Engine& engine);

    // After Failed: "script:LINE: reason", and the exit code (2 for a line that cannot run,
    // 1 for a file that cannot be written).
    const std::string& error() const { return error_; }
    int exit_code() const { return exit_code_; }

    static constexpr double kDragSeconds = 0.25;

private:
    struct FramePlan {
        std::vector<PlatformEvent> events;
        std::uint64_t frames = 1;  // the events go with the first of them
    };
    // Starts the next line: plans its frames, or does it at once. False when it failed.
    bool start(Engine& engine, const ScriptCommand& c);
    bool fail(const ScriptCommand& c, int code, const std::string& reason);
    void plan(std::vector<PlatformEvent> events, std::uint64_t frames = 1);

    const Script& script_;
    int fps_;
    std::size_t next_ = 0;
    std::deque<FramePlan> plan_;
    std::string error_;
    int exit_code_ = 0;
};

}  // namespace sk
