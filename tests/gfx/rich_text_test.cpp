/*
 * Feeds markup strings to parse_rich_text and compares the whole list of runs with the expected
 * one. Small helpers build the expected runs, and a table of named cases drives a single
 * parameterised test. A separate test checks parse_color on its own, mainly for input it must
 * refuse.
 */
#include <gtest/gtest.h>

#include "platform/gfx/rich_text.h"

namespace sk {
namespace {

// Takes channels from 0 to 255 so that cases read like the markup: #FF8000 is rgb(255, 128, 0).
Rgba rgb(int r, int g, int b, int a = 255) {
    return Rgba{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                static_cast<float>(a) / 255.0f};
}

// An absent colour means that no colour tag applies, which differs from any explicit colour, white
// included.
RichRun plain(std::string t, bool bold = false) { return RichRun{std::move(t), std::nullopt, bold, false}; }
RichRun colored(std::string t, Rgba c, bool bold = false) { return RichRun{std::move(t), c, bold, false}; }
// A line break is a run of its own with empty text, so a blank line shows up as two of them in a
// row.
RichRun br() { return RichRun{{}, std::nullopt, false, true}; }

struct Case {
    // Becomes part of the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    std::string input;
    std::vector<RichRun> expected;
};

class RichTextParse : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextParse, GivesRuns) {
    const Case& c = GetParam();
    EXPECT_EQ(parse_rich_text(c.input), c.expected) << c.input;
}

// A tag that cannot be understood stays in the text, letter for letter, and joins its neighbours
// in one run instead of splitting them. Closing a colour brings back the one around it. In
// "a<<b>c" the first bracket is text and the second opens the tag. A doubled backslash before n
// puts two characters in the input, and they break the line just as a real newline does.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextParse,
    ::testing::Values(
        Case{"plain", "Coins: 40", {plain("Coins: 40")}}, Case{"empty", "", {}},
        Case{"hex6", "<color=#FF8000>hot</color> dog", {colored("hot", rgb(255, 128, 0)), plain(" dog")}},
        Case{"hex8_lowercase", "<color=#00ff0080>half</color>", {colored("half", rgb(0, 255, 0, 128))}},
        Case{"named",
             "<color=red>A</color><color=Yellow>B</color><color=orange>C</color>",
             {colored("A", rgb(255, 0, 0)), colored("B", rgb(255, 255, 0)), colored("C", rgb(255, 165, 0))}},
        Case{"quoted_value", "<color=\"green\">ok</color>", {colored("ok", rgb(0, 128, 0))}},
        Case{"bold", "a<b>b</b>c", {plain("a"), plain("b", true), plain("c")}},
        Case{"unclosed_bold_runs_to_end", "<b>loud", {plain("loud", true)}},
        Case{"nested_colours_restore_outer",
             "<color=red>a<color=blue>b</color>c</color>d",
             {colored("a", rgb(255, 0, 0)), colored("b", rgb(0, 0, 255)), colored("c", rgb(255, 0, 0)), plain("d")}},
        Case{"bold_inside_colour",
             "<color=white>x<b>y</b></color>",
             {colored("x", rgb(255, 255, 255)), colored("y", rgb(255, 255, 255), true)}},
        Case{"real_newline", "one\ntwo", {plain("one"), br(), plain("two")}},
        Case{"escaped_newline", "one\\ntwo\\n", {plain("one"), br(), plain("two"), br()}},
        Case{"crlf_breaks_once", "a\r\nb", {plain("a"), br(), plain("b")}},
        Case{"blank_line", "a\n\nb", {plain("a"), br(), br(), plain("b")}},
        Case{"backslash_alone", "a\\b\\", {plain("a\\b\\")}},
        Case{"unknown_tag_is_text", "<i>x</i>", {plain("<i>x</i>")}},
        Case{"bad_hex_is_text", "<color=#12345>x</color>", {plain("<color=#12345>x</color>")}},
        Case{"bad_hex_digit_is_text", "<color=#GG0000>x", {plain("<color=#GG0000>x")}},
        Case{"unknown_name_is_text", "<color=chartreuse>x", {plain("<color=chartreuse>x")}},
        Case{"close_without_open_is_text", "x</color></b>", {plain("x</color></b>")}},
        Case{"lone_angle_brackets", "1 < 2 > 0 <", {plain("1 < 2 > 0 <")}},
        Case{"tag_after_lone_angle", "a<<b>c", {plain("a<"), plain("c", true)}},
        Case{"chinese", "<color=#FFD700>开始</color>营业", {colored("开始", rgb(255, 215, 0)), plain("营业")}}),
    [](const ::testing::TestParamInfo<Case>& param_info) { return std::string(param_info.param.name); });

TEST(ParseColor, RejectsWhatIsNotAColour) {
    // Only six or eight hex digits count, so three, seven and nine fail. "#-1FFFF" has the right
    // length but contains a sign, which a lenient number parser might accept. "redd" shows that a
    // name must match in full.
    for (const char* bad : {"", "#", "#FFF", "#FFFFFFF", "#FFFFFFFFF", "redd", "#-1FFFF"}) {
        EXPECT_FALSE(parse_color(bad).has_value()) << bad;
    }
    // Names match whatever their letter case.
    EXPECT_EQ(parse_color("BLACK"), rgb(0, 0, 0));
}

}  // namespace
}  // namespace sk
