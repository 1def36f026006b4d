#include "core/progress/EncryptionHandler64.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

namespace sk {
namespace {

// Checked when compiling, so a constant too large for the biggest counter stops the build. The
// product is computed in 64 bits because multiplyInt is 64 bits wide.
static_assert(std::numeric_limits<std::int32_t>::max() * EncryptionHandler64::multiplyInt + EncryptionHandler64::addInt <=
                  std::numeric_limits<std::int64_t>::max() &&
              EncryptionHandler64::addInt > 0 && EncryptionHandler64::multiplyInt > 0);

constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz";

// A whole decimal number in 64 bits, as a general number parser reads one: surrounding blanks
// and a leading sign are allowed; anything else, or a number out of range, does not parse.
std::optional<std::int64_t> parse_int64(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\r\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    // from_chars accepts a minus but no plus, so one plus is dropped first. "+-5" keeps its plus
    // and therefore does not parse, instead of passing as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// emplace keeps the first entry for a repeated letter, so the table's letters must be distinct for
// every digit to decode as itself.
std::map<std::string, std::int64_t, std::less<>> invert_letter_table() {
    std::map<std::string, std::int64_t, std::less<>> inverse;
    for (std::size_t digit = 0; digit < EncryptionHandler64::encryptedStringCorrespondingToInt.size(); ++digit)
        inverse.emplace(EncryptionHandler64::encryptedStringCorrespondingToInt[digit], static_cast<std::int64_t>(digit));
    return inverse;
}

// `myDic` by byte, so a long text is read without a look-up per letter: the digit, or -1.
const std::array<std::int8_t, 256> digit_of_letter = [] {
    std::array<std::int8_t, 256> table{};
    table.fill(-1);
    for (std::size_t digit = 0; digit < EncryptionHandler64::encryptedStringCorrespondingToInt.size(); ++digit) {
        const std::string_view letter = EncryptionHandler64::encryptedStringCorrespondingToInt[digit];
        if (letter.size() == 1) table[static_cast<unsigned char>(letter[0])] = static_cast<std::int8_t>(digit);
    }
    return table;
}();

void append_random_group(std::string& out, std::size_t length, Random& random) {
    for (std::size_t i = 0; i < length; ++i)
        out += EncryptionHandler64::alphabets[static_cast<std::size_t>(random.range_int(0, 26))];
}

}  // namespace

std::array<std::string_view, 26> EncryptionHandler64::alphabets{};
const std::map<std::string, std::int64_t, std::less<>> EncryptionHandler64::myDic = invert_letter_table();

std::string EncryptionHandler64::Encrypt(std::string_view text, Random& random) {
    std::string out;
    Encrypt(text, random, out);
    return out;
}

void EncryptionHandler64::Encrypt(std::string_view text, Random& random, std::string& out) {
    const std::int64_t value = parse_int64(text).value_or(0);
    // Wraps like the 64-bit arithmetic it stands for instead of overflowing into undefined behaviour.
    const auto transformed = static_cast<std::int64_t>(static_cast<std::uint64_t>(value) *
                                                           static_cast<std::uint64_t>(multiplyInt) +
                                                       static_cast<std::uint64_t>(addInt));
    std::array<char, 24> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), transformed).ptr;
    const std::string_view digits(buffer.data(), static_cast<std::size_t>(written - buffer.data()));
    // Has to run before the first filler group is drawn: the entries start as empty views, which
    // would add no letters.
    for (std::size_t i = 0; i < alphabets.size(); ++i) alphabets[i] = letters.substr(i, 1);
    // Drawn in this order (first, second, third filler group) whatever their place in the text.
    out.clear();
    append_random_group(out, digits.size(), random);
    out += '-';
    for (const char c : digits) {
        // The minus sign is no digit and stands as 0.
        const int digit = c >= '0' && c <= '9' ? c - '0' : 0;
        out += encryptedStringCorrespondingToInt[static_cast<std::size_t>(digit)];
    }
    out += '-';
    append_random_group(out, digits.size(), random);
    out += '-';
    append_random_group(out, digits.size(), random);
}

std::int64_t EncryptionHandler64::Decrypt(std::string_view text) {
    const auto first_dash = text.find('-');
    if (first_dash == std::string_view::npos) return 0;
    std::string_view middle = text.substr(first_dash + 1);
    middle = middle.substr(0, middle.find('-'));
    if (middle.empty()) return 0;

    // A group this long stands for no number the game stores: its letters are only checked to
    // be table letters (a foreign one still reads as 0), and no digit text is built for it.
    if (middle.size() >= 20) {
        const bool all_table_letters = std::all_of(middle.begin(), middle.end(), [](char c) {
            return digit_of_letter[static_cast<unsigned char>(c)] >= 0;
        });
        return all_table_letters ? 999'999'999'999'999'999 : 0;
    }

    std::array<char, 20> digits{};
    for (std::size_t i = 0; i < middle.size(); ++i) {
        const int digit = digit_of_letter[static_cast<unsigned char>(middle[i])];
        if (digit < 0) return 0;
        digits[i] = static_cast<char>('0' + digit);
    }
    const std::int64_t parsed = parse_int64(std::string_view(digits.data(), middle.size())).value_or(0);
    const std::int64_t result = (parsed - addInt) / multiplyInt;
    return result < 0 ? 0 : result;
}

}  // namespace sk
