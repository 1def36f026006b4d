#pragma once
// The eight tips a loading screen shows, one drawn at random each time it appears.
#include <span>
#include <string_view>

namespace sk {

std::span<const std::string_view> loading_hints();
// The tip with this index (0 to 7); the first one for anything out of range.
std::string_view loading_hint(int index);

}  // namespace sk
