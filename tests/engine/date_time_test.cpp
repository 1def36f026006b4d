// The one text form of a date and time: what it reads, what it refuses, and that it reads back
// what it writes.
#include <gtest/gtest.h>

#include "platform/date_time.h"

namespace sk {
namespace {

TEST(DateTimeText, ReadsTheFormWithOrWithoutLeadingZeros) {
    struct Case {
        const char* text;
        DateTime t;
    };
    // These cover a single-digit hour, a leap day, the last second of a year and a year that needs
    // padding to four digits.
    const Case cases[] = {
        {"2022/1/1 00:00:00", {2022, 1, 1, 0, 0, 0}},
        {"2027/01/02 09:05:07", {2027, 1, 2, 9, 5, 7}},
        {"2027/12/31 23:59:59", {2027, 12, 31, 23, 59, 59}},
        {"2024/2/29 9:00:00", {2024, 2, 29, 9, 0, 0}},
        {"0001/1/1 00:00:00", {1, 1, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const auto t = parse_date_time(c.text);
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(*t, c.t) << c.text;
        // The round trip compares values, not text, because writing drops zeros: "2027/01/02
        // 09:05:07" comes back as "2027/1/2 09:05:07" and must still read as the same moment.
        EXPECT_EQ(parse_date_time(format_date_time(*t)), t) << c.text;
    }
    EXPECT_EQ(format_date_time({2027, 1, 2, 9, 5, 7}), "2027/1/2 09:05:07");
    EXPECT_EQ(format_date_time({1, 1, 1, 0, 0, 0}), "0001/1/1 00:00:00") << "the year keeps its four digits";
}

// Refusal covers shape as well as range: missing parts, stray spaces, wrong separators and wrong
// digit counts fail, and so do a day its month lacks, such as 29 February 2023, hour 24 and second
// 60.
TEST(DateTimeText, RefusesWhatIsNotADate) {
    for (const char* text :
         {"", "2027", "2027/1/1", "2027/1/1 09:00", "2027/1/1 09:00:00 ", " 2027/1/1 09:00:00", "2027-01-01 09:00:00",
          "2027/0/1 00:00:00", "2027/13/1 00:00:00", "2027/4/31 00:00:00", "2023/2/29 00:00:00", "2027/1/1 24:00:00",
          "2027/1/1 00:60:00", "2027/1/1 00:00:60", "2027/1/1 00:0:00", "27/1/1 00:00:00", "2027/001/1 00:00:00"})
        EXPECT_FALSE(parse_date_time(text)) << '"' << text << '"';
}

// The two unequal pairs share day 5 and the same clock time, so comparing the day number alone
// would wrongly match them.
TEST(DateTimeText, SameDayComparesTheCalendarDateOnly) {
    EXPECT_TRUE(DateTime({2027, 3, 5, 0, 0, 0}).same_day({2027, 3, 5, 23, 59, 59}));
    EXPECT_FALSE(DateTime({2027, 3, 5, 10, 0, 0}).same_day({2027, 4, 5, 10, 0, 0}));
    EXPECT_FALSE(DateTime({2027, 3, 5, 10, 0, 0}).same_day({2028, 3, 5, 10, 0, 0}));
}

}  // namespace
}  // namespace sk
