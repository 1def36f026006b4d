/*
 * Chains the caller's own hook, a replayed recording and a script into one hook before each frame,
 * runs the frames and reports what failed. The caller's hook is asked first and can end the run; a
 * finished replay ends it only when no script is running.
 */
#include "app/automation.h"

#include <fmt/format.h>
#include <optional>

#include "app/script_runner.h"
#include "app/state_dump.h"
#include "platform/engine.h"

namespace sk {

AutomationOutcome run_automated(Engine& engine, RunOptions run, const Automation& a) {
    AutomationOutcome out;
    std::optional<ScriptRunner> script;
    if (a.script) script.emplace(*a.script, run.fps);
    std::optional<InputReplay> replay;
    if (a.replay) replay.emplace(*a.replay);

    // Kept as a copy, since run.before_frame is replaced next and the new hook would otherwise
    // call itself.
    const auto outer = run.before_frame;
    run.before_frame = [&](Engine& e) {
        if (outer && !outer(e)) return false;
        if (replay) {
            if (!script && replay->finished(e)) return false;
            replay->feed(e);
        }
        if (script) return script->before_frame(e) == ScriptRunner::Step::RunFrame;
        return true;
    };
    if (a.recorder) a.recorder->begin(engine, run.fps, a.seed);
    out.frames = run_frames(engine, run);
    if (a.recorder) {
        a.recorder->finish(engine);
        if (!a.recorder->ok()) {
            out.exit_code = 1;
            out.error = "the input recording could not be written";
        }
    }
    // A script error replaces a recording error and skips the dump.
    if (script && !script->error().empty()) {
        out.exit_code = script->exit_code();
        out.error = script->error();
        return out;
    }
    if (!a.dump_path.empty() && !write_state_dump(engine, a.dump_path)) {
        out.exit_code = 1;
        out.error = fmt::format("could not write the dump '{}'", a.dump_path);
    }
    return out;
}

}  // namespace sk
