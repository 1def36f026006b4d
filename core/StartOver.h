#pragma once
// Starting the game over: the progress is cleared, but first a copy of the progress file is kept
// beside it, so nothing the player played is lost without a trace. The settings stay.
#include <string>

namespace sk {

class Engine;

struct StartOverResult {
    bool cleared = false;
    std::string kept_copy;  // where the old progress went; empty for a store that has no file
    std::string error;      // why nothing was cleared
};

// `progress_file` is the store's file (":memory:" or empty for a store without one). When the copy
// cannot be made nothing is cleared.
StartOverResult start_over(Engine& e, const std::string& progress_file);

}  // namespace sk
