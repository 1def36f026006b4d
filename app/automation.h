#pragma once
// A run of the game driven by a script and/or a replayed recording, optionally recording its
// input and writing a dump at the end. The program and the tests both run games through here.
//
// When the run ends: with a script, when the script has run its last line; else with a
// replay, when the recorded run's last frame has run; else as `RunOptions` says. `--seconds`
// (RunOptions::seconds) and the game quitting end it earlier.
#include <string>

#include "app/input_recording.h"
#include "app/script.h"
#include "platform/main_loop.h"

namespace sk {

class Engine;

struct Automation {
    const Script* script = nullptr;
    const Recording* replay = nullptr;
    InputRecorder* recorder = nullptr;  // started and finished by the run
    std::uint64_t seed = 0;             // written into the recording
    std::string dump_path;              // written at the end of a run that did not fail
};

struct AutomationOutcome {
    int exit_code = 0;  // 0, 1 (a file could not be written) or 2 (a script line could not run)
    std::string error;
    long frames = 0;
};

AutomationOutcome run_automated(Engine& engine, RunOptions run, const Automation& automation);

}  // namespace sk
