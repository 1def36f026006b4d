#pragma once
// A small window with a message and an OK button, for what a player must read before the game
// goes away (it opens without the game's own window).
#include <string>

namespace sk {

// Shows the message and waits for OK; returns false when no window can be shown (no display).
bool show_message_window(const std::string& title, const std::string& message);

}  // namespace sk
