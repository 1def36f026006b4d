#include "platform/date_time.h"

#include <charconv>

#include <fmt/format.h>

namespace sk {

namespace {

bool leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leap(year) ? 29 : kDays[month - 1];
}

// Reads `min_digits` to `max_digits` digits at `at` into `out`, then expects `sep` (none at the end).
bool field(std::string_view s, std::size_t& at, int min_digits, int max_digits, char sep, int& out) {
    std::size_t end = at;
    while (end < s.size() && end - at < static_cast<std::size_t>(max_digits) && s[end] >= '0' && s[end] <= '9') ++end;
    if (end - at < static_cast<std::size_t>(min_digits)) return false;
    std::from_chars(s.data() + at, s.data() + end, out);
    at = end;
    if (sep == '\0') return at == s.size();
    if (at >= s.size() || s[at] != sep) return false;
    ++at;
    return true;
}

}  // namespace

std::string format_date_time(const DateTime& t) {
    // The year always has its four digits, as the reader wants them: year 1 written as "1"
    // would never read back, and every start would count as a new day.
    return fmt::format("{:04}/{}/{} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::optional<DateTime> parse_date_time(std::string_view s) {
    DateTime t;
    std::size_t at = 0;
    if (!field(s, at, 4, 4, '/', t.year) || !field(s, at, 1, 2, '/', t.month) || !field(s, at, 1, 2, ' ', t.day) ||
        !field(s, at, 1, 2, ':', t.hour) || !field(s, at, 2, 2, ':', t.minute) || !field(s, at, 2, 2, '\0', t.second))
        return std::nullopt;
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > days_in_month(t.year, t.month) ||
        t.hour > 23 || t.minute > 59 || t.second > 59)
        return std::nullopt;
    return t;
}

}  // namespace sk
