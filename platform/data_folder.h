#pragma once
#include <string>

namespace sk {

// The per-user folder the game keeps its progress in (created when missing), ending in '/'.
// Empty when the platform gives none.
std::string user_data_folder();

}  // namespace sk
