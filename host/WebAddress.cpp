/*
 * Accepts or refuses an address by simple text tests on its scheme, characters and host, without
 * parsing the rest.
 */
#include "host/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace sk {

namespace {

bool starts_with_nocase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
               // tolower is undefined for negative values, which a plain char can hold, hence the
               // casts.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool is_web_address(std::string_view address) {
    std::string_view rest;
    if (starts_with_nocase(address, "https://"))
        rest = address.substr(8);
    else if (starts_with_nocase(address, "http://"))
        rest = address.substr(7);
    else
        return false;
    const bool clean = std::none_of(address.begin(), address.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return clean && !host.empty() && host.front() != '@' && host.front() != ':';
}

}  // namespace sk
