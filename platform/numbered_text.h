#pragma once
// The numbers in a shown text stand for placeholders in the catalogues: "等级目标：200金币" is
// looked up as "等级目标：%d金币", and the translation takes the 200 back where its "%d" stands
// ("%2$d" takes the second number, for languages that put them in another order). Digits
// inside rich-text tags (<color=#40FFE7>) are part of the tag, not numbers.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace sk {

struct NumbersInText {
    static constexpr std::size_t kMax = 8;
    std::array<std::string_view, kMax> numbers{};  // views into the text they were taken from
    std::size_t count = 0;
    bool too_many = false;  // more than kMax: such a text is never looked up
};

// Writes `text` with each run of digits replaced by "%d" into `key` and keeps the numbers.
// `format_braces`: "{}" (a fmt placeholder in the game's source) counts as a number too.
void number_placeholders(std::string_view text, std::string& key, NumbersInText& numbers, bool format_braces = false);

// Writes `pattern` with its "%d" / "%N$d" replaced by the numbers into `out` ("%%" is "%").
void fill_placeholders(std::string_view pattern, const NumbersInText& numbers, std::string& out);

// The pattern as a fmt template: "%d %d" -> "{0} {1}", "%2$d" -> "{1}", literal braces doubled.
std::string placeholders_to_format(std::string_view pattern);

}  // namespace sk
