/*
 * Turns a shown text into a catalogue key, and a catalogue pattern back into text or into a fmt
 * template. The numbers are kept as views in the order they stand, so the source text must outlive
 * the fill. Both functions that read patterns find placeholders through the same helper and so
 * agree on what counts as one.
 */
#include "platform/numbered_text.h"

namespace sk {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The placeholder at `at` of a pattern: its length (0: none) and which number it takes
// (`index`: -1 for the next in order).
std::size_t placeholder_at(std::string_view p, std::size_t at, int& index) {
    if (p[at] != '%' || at + 1 >= p.size()) return 0;
    if (p[at + 1] == 'd') {
        index = -1;
        return 2;
    }
    std::size_t i = at + 1;
    int n = 0;
    while (i < p.size() && is_digit(p[i]) && n < 100) n = n * 10 + (p[i++] - '0');
    // Positions count from 1, so "%0$d" is refused, while "%2$d" gives index 1 and length 4. The
    // loop stops once n reaches 100, so "%1000$d" fails here for want of a '$' and n cannot
    // overflow.
    if (i == at + 1 || n == 0 || i + 1 >= p.size() || p[i] != '$' || p[i + 1] != 'd') return 0;
    index = n - 1;
    return i + 2 - at;
}

}  // namespace

void number_placeholders(std::string_view text, std::string& key, NumbersInText& numbers, bool format_braces) {
    key.clear();
    numbers.count = 0;
    numbers.too_many = false;
    const auto keep = [&](std::string_view number) {
        if (numbers.count == NumbersInText::kMax)
            numbers.too_many = true;
        else
            numbers.numbers[numbers.count++] = number;
        // The key gets its "%d" even for a number that no longer fits.
        key += "%d";
    };
    bool in_tag = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '<') in_tag = true;
        if (c == '>') in_tag = false;
        if (!in_tag && is_digit(c)) {
            std::size_t end = i;
            while (end < text.size() && is_digit(text[end])) ++end;
            // A run holds digits alone: "3.5" becomes "%d.%d" with the numbers "3" and "5".
            keep(text.substr(i, end - i));
            i = end;
        } else if (!in_tag && format_braces && c == '{' && i + 1 < text.size() && text[i + 1] == '}') {
            keep(text.substr(i, 2));
            i += 2;
        } else {
            key += c;
            ++i;
        }
    }
}

void fill_placeholders(std::string_view pattern, const NumbersInText& numbers, std::string& out) {
    out.clear();
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size();) {
        int index = -1;
        if (const std::size_t n = placeholder_at(pattern, i, index)) {
            // Numbered placeholders leave the running count alone: with 5 and 7, "%2$d %d" gives
            // "7 5".
            const std::size_t which = index < 0 ? next++ : static_cast<std::size_t>(index);
            // A position beyond the kept numbers writes nothing.
            if (which < numbers.count) out += numbers.numbers[which];
            i += n;
        } else if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == '%') {
            out += '%';
            i += 2;
        } else {
            out += pattern[i++];
        }
    }
}

std::string placeholders_to_format(std::string_view pattern) {
    // Every field numbered, as fmt does not mix "{}" with "{1}".
    std::string out;
    int next = 0;
    for (std::size_t i = 0; i < pattern.size();) {
        int index = -1;
        if (const std::size_t n = placeholder_at(pattern, i, index)) {
            out += "{" + std::to_string(index < 0 ? next++ : index) + "}";
            i += n;
        } else if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == '%') {
            out += '%';
            i += 2;
        } else {
            // fmt reads a single brace as a field, so a literal one is written twice.
            if (pattern[i] == '{' || pattern[i] == '}') out += pattern[i];
            out += pattern[i++];
        }
    }
    return out;
}

}  // namespace sk
