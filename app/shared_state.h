#pragma once

namespace sk {

// Puts every shared (static) field of the game back to its program-start value. The program
// calls it once at start; test fixtures call it before each test.
void reset_shared_state();

}  // namespace sk
