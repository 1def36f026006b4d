// The scrambler: layout of its texts, round trips over the whole counter range, and the
// readings it gives for texts that are not what it writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/progress/EncryptionHandler64.h"

namespace sk {
namespace {

using Scrambler = EncryptionHandler64;

// Starts with one empty group and opens another at each dash, so n dashes give n + 1 groups and
// empty ones are kept: "abc--def" gives "abc", "", "def". The tests count on this when they take
// index 1 as the middle group.
std::vector<std::string> groups_of(const std::string& text) {
    std::vector<std::string> groups(1);
    for (const char c : text) {
        if (c == '-') {
            groups.emplace_back();
        } else {
            groups.back() += c;
        }
    }
    return groups;
}

// The middle group a number is stored as, spelled with the letter table.
std::string letters_for(const std::string& digits) {
    // Takes digits only. A minus sign would give an index far outside the table, so callers with a
    // negative number spell its sign some other way first.
    std::string letters;
    for (const char c : digits) letters += Scrambler::encryptedStringCorrespondingToInt[static_cast<std::size_t>(c - '0')];
    return letters;
}

TEST(Scrambler, LetterTableIsTenDistinctLowercaseLettersAndMyDicIsItsInverse) {
    std::set<std::string_view> seen;
    for (std::size_t digit = 0; digit < 10; ++digit) {
        const auto letter = Scrambler::encryptedStringCorrespondingToInt[digit];
        ASSERT_EQ(letter.size(), 1u);
        EXPECT_TRUE(letter[0] >= 'a' && letter[0] <= 'z');
        seen.insert(letter);
        EXPECT_EQ(Scrambler::myDic.at(std::string(letter)), static_cast<std::int64_t>(digit));
    }
    // The set drops repeats, so ten entries mean ten different letters. Ten keys in the map, after
    // the ten lookups above, leave no room for an extra one.
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_EQ(Scrambler::myDic.size(), 10u);
}

TEST(Scrambler, TextIsFourEqualLetterGroupsWithTheTransformedDigitsSecond) {
    Random random(7);
    // From zero, whose middle group spells addInt itself, to the largest 32-bit count, whose
    // product is worked out in 64 bits.
    for (const std::int64_t value : {0LL, 1LL, 100LL, 2147483647LL}) {
        SCOPED_TRACE(value);
        const std::string text = Scrambler::Encrypt(std::to_string(value), random);
        EXPECT_EQ(std::count(text.begin(), text.end(), '-'), 3);
        const auto groups = groups_of(text);
        ASSERT_EQ(groups.size(), 4u);
        const std::string digits = std::to_string(value * Scrambler::multiplyInt + Scrambler::addInt);
        EXPECT_EQ(groups[1], letters_for(digits));
        for (const auto& group : groups) {
            // The fillers are as long as the middle group, so their length follows the number's
            // digits and is not fixed.
            EXPECT_EQ(group.size(), digits.size());
            EXPECT_TRUE(std::all_of(group.begin(), group.end(), [](char c) { return c >= 'a' && c <= 'z'; }));
        }
        EXPECT_EQ(Scrambler::Decrypt(text), value);
    }
    EXPECT_EQ(Scrambler::alphabets.front(), "a");
    EXPECT_EQ(Scrambler::alphabets.back(), "z");
}

TEST(Scrambler, RoundTripsAcrossTheCounterRange) {
    Random random(11);
    std::vector<std::int32_t> values = {0, 1, 9, 10, 99, 100, 101, std::numeric_limits<std::int32_t>::max(),
                                        std::numeric_limits<std::int32_t>::max() - 1};
    // Where the transformed number gains a digit.
    for (std::int64_t power = 10; power < 1'000'000'000'000'000LL; power *= 10) {
        // Solves value * multiplyInt + addInt = power for the value. The division drops the
        // remainder, so the neighbours on both sides are tried too, to land on each side of the
        // step.
        const std::int64_t edge = (power - Scrambler::addInt) / Scrambler::multiplyInt;
        // For small powers the edge can lie below zero and for large ones past 32 bits. Both are
        // skipped before the cast could cut them to another number.
        for (std::int64_t v = edge - 1; v <= edge + 1; ++v)
            if (v >= 0 && v <= std::numeric_limits<std::int32_t>::max()) values.push_back(static_cast<std::int32_t>(v));
    }
    for (int i = 0; i < 20000; ++i) values.push_back(random.range_int(0, std::numeric_limits<std::int32_t>::max()));
    for (const std::int32_t value : values)
        ASSERT_EQ(Scrambler::Decrypt(Scrambler::Encrypt(std::to_string(value), random)), value);
}

TEST(Scrambler, SameValueGivesTheSameMiddleGroupAndOtherFillers) {
    Random random(3);
    const auto first = groups_of(Scrambler::Encrypt("100", random));
    const auto second = groups_of(Scrambler::Encrypt("100", random));
    EXPECT_EQ(first[1], second[1]);
    // One filler group may match by chance, so a difference in any of the three is enough. The
    // fixed seed makes the outcome the same on each run.
    EXPECT_TRUE(first[0] != second[0] || first[2] != second[2] || first[3] != second[3]);
}

TEST(Scrambler, TextThatIsNoNumberScramblesAsZero) {
    Random random(5);
    const std::string zero_middle = groups_of(Scrambler::Encrypt("0", random))[1];
    for (const char* text : {"abc", "", "12abc", "1.5", "--3", "99999999999999999999"}) {
        SCOPED_TRACE(text);
        // Compares the stored group and not the decrypted value, because Decrypt also gives 0 for
        // text it can't read. This shows that a proper zero was written.
        EXPECT_EQ(groups_of(Scrambler::Encrypt(text, random))[1], zero_middle);
    }
    // What a general number parser accepts still counts.
    EXPECT_EQ(Scrambler::Decrypt(Scrambler::Encrypt(" 42 ", random)), 42);
    EXPECT_EQ(Scrambler::Decrypt(Scrambler::Encrypt("+42", random)), 42);
}

TEST(Scrambler, NegativeNumberLosesItsSignOnTheWayBack) {
    Random random(9);
    const std::int64_t value = -1'000'000;
    const std::int64_t transformed = value * Scrambler::multiplyInt + Scrambler::addInt;
    // The expected spelling below negates this number, which yields plain digits only if it is
    // below zero.
    ASSERT_LT(transformed, 0);
    const auto middle = groups_of(Scrambler::Encrypt(std::to_string(value), random))[1];
    // The minus sign is stored as the letter for 0. As a leading zero it adds nothing, so the
    // group reads back as the positive number.
    EXPECT_EQ(middle, letters_for("0" + std::to_string(-transformed)));
    // Decrypt subtracts addInt from a number that had already lost it once, so the result is
    // 1000000 - 2 * addInt / multiplyInt, rounded down, and not a plain 1000000.
    EXPECT_EQ(Scrambler::Decrypt("a-" + middle + "-b-c"), (-transformed - Scrambler::addInt) / Scrambler::multiplyInt);
}

TEST(Scrambler, UnreadableTextsDecryptToZeroOrTheCap) {
    const std::string one = letters_for("1");
    const std::string nine = letters_for("9");
    std::string repeated_one_20;
    std::string repeated_nine_19;
    for (int i = 0; i < 20; ++i) repeated_one_20 += one;
    for (int i = 0; i < 19; ++i) repeated_nine_19 += nine;
    const std::string below_add = letters_for(std::to_string(Scrambler::addInt - 1));
    const std::string at_add = letters_for(std::to_string(Scrambler::addInt));
    // Finds the first lowercase letter missing from the table. With ten letters in use, the search
    // ends at 'k' at the latest.
    char foreign = 'a';
    while (Scrambler::myDic.count(std::string(1, foreign))) ++foreign;

    struct Case {
        std::string text;
        std::int64_t expected;
    };
    // Length matters here: twenty or more known letters give the cap of eighteen nines, while
    // nineteen nines, still under that length but above the 64-bit maximum of about 9.22e18, give
    // 0. In the last case the extra 1 is lost in the division, (3 * multiplyInt + 1) / multiplyInt
    // = 3.
    const Case cases[] = {
        {"", 0},
        {"nodashes", 0},
        {"abc--def-ghi", 0},                                        // empty middle group
        {"abc-" + one + std::string(1, foreign) + one + "-d-e", 0},  // a letter outside the table
        {"abc-" + std::string(1, foreign) + repeated_one_20 + "-d-e", 0},  // foreign letter wins over length
        {"abc-" + repeated_one_20 + "-d-e", 999'999'999'999'999'999},
        {"abc-" + repeated_one_20 + one + one, 999'999'999'999'999'999},
        {"abc-" + repeated_nine_19 + "-d-e", 0},                     // above the 64-bit range
        {"abc-" + below_add + "-d-e", 0},                            // would be negative
        {"abc-" + at_add + "-d-e", 0},
        {"abc-" + letters_for(std::to_string(Scrambler::addInt + 3 * Scrambler::multiplyInt + 1)), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Scrambler::Decrypt(c.text), c.expected);
    }
}

// Fifty megabytes in one counter (a damaged or edited file) read as a short text of that shape
// would: the length settles the number, a foreign letter still reads as 0, and a long filler
// group in front changes nothing.
TEST(Scrambler, AFiftyMegabyteTextReadsAsItsShortShapeDoes) {
    constexpr std::size_t kLength = 50u << 20;
    const std::string one = letters_for("1");
    std::string long_middle(kLength, one[0]);
    EXPECT_EQ(Scrambler::Decrypt("abc-" + long_middle + "-d-e"), 999'999'999'999'999'999);
    // The foreign character sits at the very end, so a reader that settled on the cap from the
    // length alone, without looking at the whole group, would fail here.
    long_middle.back() = '#';
    EXPECT_EQ(Scrambler::Decrypt("abc-" + long_middle + "-d-e"), 0);
    const std::string seven = letters_for(std::to_string(Scrambler::addInt + 7 * Scrambler::multiplyInt));
    // The huge group is now the filler, and only the short second group counts: (addInt + 7 *
    // multiplyInt - addInt) / multiplyInt = 7.
    EXPECT_EQ(Scrambler::Decrypt(std::string(kLength, 'z') + "-" + seven + "-d-e"), 7);
}

}  // namespace
}  // namespace sk
