#pragma once
// A strip at the bottom of the screen that tells the player about their saved progress: that a
// damaged save was set aside (for a few seconds), or, for as long as it lasts, that progress
// cannot be saved. It lives across scenes and never takes a touch.
#include <string_view>

namespace sk {

class Engine;

void add_store_notice(Engine& engine, std::string_view start_notice);

}  // namespace sk
