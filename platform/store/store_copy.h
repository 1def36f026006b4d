#pragma once
// A copy of the progress file kept beside it before the player starts over, so that nothing
// they played is ever lost without a trace.
#include <optional>
#include <string>

namespace sk {

// Copies the store at `path` (with what its write-ahead log holds) to the first free
// "<name>.old-YYYYmmdd-HHMMSS" beside it, named as the damaged copies are. Returns the copy's
// path, or nothing with the reason in `error`.
std::optional<std::string> keep_copy_of_store(const std::string& path, std::string& error);

}  // namespace sk
