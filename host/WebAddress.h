#pragma once
// Only web pages are opened in the browser: the address must be http or https, name a host,
// and hold no spaces or control characters.
#include <string_view>

namespace sk {

bool is_web_address(std::string_view address);

}  // namespace sk
