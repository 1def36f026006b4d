#pragma once

namespace sk {

// The stallkeeper program: parses the command line, builds the engine and runs the game.
int app_main(int argc, char** argv);

}  // namespace sk
