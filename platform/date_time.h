#pragma once
// A local calendar date and time, and the one text form the game writes and reads it in:
// "2022/1/1 00:00:00" (year/month/day, then hours, minutes and seconds of a 24-hour clock).
#include <optional>
#include <string>
#include <string_view>

namespace sk {

struct DateTime {
    int year = 2022, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    // Same calendar day: year, month and day of the month all agree.
    bool same_day(const DateTime& o) const { return year == o.year && month == o.month && day == o.day; }
    bool operator==(const DateTime&) const = default;
};

// Month and day without leading zeros, the year in four digits and the time with them:
// "2027/1/2 09:00:00".
std::string format_date_time(const DateTime& t);
// Reads the form above; month, day and hour may have one or two digits. A text with anything
// missing, left over, or out of range (the 30th of February, hour 24) gives nothing.
std::optional<DateTime> parse_date_time(std::string_view text);

}  // namespace sk
