#pragma once
// Automation scripts: one command a line, checked in full before a run starts.
//
//   wait SECONDS        run frames for that much unscaled frame time at the run's frame rate
//   frames N            run N frames
//   tap TARGET          pointer down at the target's screen centre, a frame, pointer up, a frame
//   drag TARGET TARGET  down at the first, a quarter second of moves to the second, up
//   press TARGET        a tap on a button, refused when something else would take the touch
//   key back            the device back key, a frame
//   screenshot FILE     a PNG of the current frame
//   dump FILE           the game's state as JSON (see state_dump.h)
//   give coins|gold N   set the player's stored coins or gold bars to N (a prepared wallet)
//
// Blank lines and `#` comments are allowed; a word with spaces goes in double quotes. TARGET
// is an object path from a scene root ("Canvas/StartButton") or a unique object name.
#include <string>
#include <vector>

namespace sk {

enum class ScriptVerb { Wait, Frames, Tap, Drag, Press, KeyBack, Screenshot, Dump, Give };

struct ScriptCommand {
    ScriptVerb verb = ScriptVerb::Frames;
    int line = 0;
    double seconds = 0;              // wait
    long long frames = 0;            // frames
    long long amount = 0;            // give
    std::vector<std::string> words;  // targets or the file name
};

struct Script {
    std::string name;  // the file name, for messages
    std::vector<ScriptCommand> commands;
};

struct ScriptParse {
    Script script;
    // One "name:LINE: reason" for every bad line, in line order; empty when the script is good.
    std::vector<std::string> errors;
};

ScriptParse parse_script(const std::string& text, const std::string& name);
// Reads and parses a script file; a file that cannot be read gives one "name: reason" error.
ScriptParse load_script(const std::string& path);

}  // namespace sk
