#pragma once
// Opens a web page in the desktop's browser through its opener program, started directly
// (never through a shell), so nothing in the address is ever run as a command.
#include <string>

namespace sk {

// True when the opener was started. Refuses (and logs) anything that is not a web address.
bool open_in_browser(const std::string& address);

}  // namespace sk
