#pragma once
// Stepping through UTF-8 text a character at a time (the game's texts are Chinese).
#include <algorithm>
#include <cstddef>
#include <string_view>

namespace sk {

// Bytes of the character that starts with `lead`; a stray byte stands alone rather than
// swallowing its neighbours.
inline std::size_t utf8_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// Where the character that starts at byte `at` of `text` ends (never past the text).
inline std::size_t utf8_next(std::string_view text, std::size_t at) {
    return std::min(at + utf8_length(static_cast<unsigned char>(text[at])), text.size());
}

}  // namespace sk
