#pragma once
// The scrambler every counter of the player's progress is stored through: a number becomes a
// text of four letter groups, of which only the second carries the (transformed) digits.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/random.h"

namespace sk {

class EncryptionHandler64 {
public:
    EncryptionHandler64() = delete;

    // Returns the scrambled text of `text` (a decimal number; anything else counts as 0). The
    // three filler groups are drawn from `random`, the game's one random source.
    static std::string Encrypt(std::string_view text, Random& random);
    // The same, written over `out` (whose room is reused).
    static void Encrypt(std::string_view text, Random& random, std::string& out);
    // Returns the number a scrambled text stands for; unreadable texts give 0.
    static std::int64_t Decrypt(std::string_view text);

    // The letters the filler groups are drawn from, "a" to "z"; filled again by every Encrypt.
    static std::array<std::string_view, 26> alphabets;

    // THESE FOUR NEVER CHANGE. Every counter already stored on a player's device was written
    // with them; any change makes that progress unreadable.
    // The letter that stands for each decimal digit 0 to 9 (ten distinct lowercase letters).
    static constexpr std::array<std::string_view, 10> encryptedStringCorrespondingToInt = {
        "q", "h", "w", "m", "d", "x", "k", "r", "b", "t"};
    // stored number = counter * multiplyInt + addInt; INT32_MAX * multiplyInt + addInt fits int64.
    static constexpr std::int64_t addInt = 7340111;
    static constexpr std::int64_t multiplyInt = 48271;

    // The inverse of `encryptedStringCorrespondingToInt`: letter -> digit.
    static const std::map<std::string, std::int64_t, std::less<>> myDic;
};

}  // namespace sk
