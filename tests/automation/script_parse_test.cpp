// Script lines: every bad line is reported with its line number before anything runs.
#include <gtest/gtest.h>

#include "app/script.h"

namespace sk::test {
namespace {

// The reason is searched for inside the message, so a row needs just the words that tell its error
// from the others.
struct BadLine {
    const char* line;
    const char* reason;  // a part of the message
};

class BadScriptLine : public ::testing::TestWithParam<BadLine> {};

// A comment, a blank line and a good command come first, which puts the bad line at 4 and shows
// that skipped lines are counted. Exactly one error means that the good commands around it raised
// none.
TEST_P(BadScriptLine, IsReportedWithItsLineNumberAndReason) {
    const std::string text = std::string("# header\n\nframes 1\n") + GetParam().line + "\nframes 2\n";
    const ScriptParse r = parse_script(text, "s.txt");
    ASSERT_EQ(r.errors.size(), 1u) << GetParam().line;
    // rfind with position 0 can match at the start and nowhere else, so this is a "starts with"
    // check.
    EXPECT_EQ(r.errors[0].rfind("s.txt:4: ", 0), 0u) << r.errors[0];
    EXPECT_NE(r.errors[0].find(GetParam().reason), std::string::npos) << r.errors[0];
}

// Some rows sit close together on purpose. "wait nan" must be refused although common number
// parsers accept nan, 99999999999 is too big for 32 bits, and a quoted empty text counts as an
// argument that is empty, not as one left out.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadScriptLine,
    ::testing::Values(BadLine{"jump 3", "unknown command 'jump'"}, BadLine{"wait", "wait takes 1 argument"},
                      BadLine{"wait 1 2", "got 2"}, BadLine{"wait soon", "not a number"},
                      BadLine{"wait -1", "out of range"}, BadLine{"wait nan", "not a number"},
                      BadLine{"frames 1.5", "not a whole number"}, BadLine{"frames 99999999999", "out of range"},
                      BadLine{"tap", "tap takes 1 argument"}, BadLine{"drag Crate", "drag takes 2 arguments"},
                      BadLine{"press A B", "press takes 1 argument"}, BadLine{"key home", "only key is 'back'"},
                      BadLine{"screenshot", "screenshot takes 1 argument"},
                      BadLine{"dump a b", "dump takes 1 argument"}, BadLine{"tap \"Open quote", "quote is not closed"},
                      BadLine{"tap \"\"", "empty argument"}, BadLine{"give gems 5", "'coins' or 'gold'"},
                      BadLine{"give coins -5", "not a whole number"}, BadLine{"give gold", "give takes 2 arguments"}));

TEST(ScriptParse, ChecksEveryLineAndKeepsTheGoodOnes) {
    const ScriptParse r = parse_script("wait x\nframes 3\nfly\n", "s.txt");
    EXPECT_EQ(r.errors, (std::vector<std::string>{"s.txt:1: wait: 'x' is not a number of seconds",
                                                  "s.txt:3: unknown command 'fly'"}));
}

// Two of the lines end in \r\n and the others in \n, so both endings are read in one text. The
// "\r" must not end up in a comment, a number or a word.
TEST(ScriptParse, ReadsCommentsQuotesAndEveryCommand) {
    const ScriptParse r = parse_script(
        "  # a comment line\r\n\nwait 0.5   # trailing comment\r\nframes 3\ntap \"Main Camera/Start Button\"\n"
        "drag A B\npress OK\nkey back\nscreenshot shot.png\ndump state.json\ngive coins 5000\n",
        "s.txt");
    // The message after << is evaluated on failure alone, when there is at least one error, so
    // front() is not called on an empty list.
    ASSERT_TRUE(r.errors.empty()) << r.errors.front();
    const auto& c = r.script.commands;
    ASSERT_EQ(c.size(), 9u);
    EXPECT_EQ(c[0].verb, ScriptVerb::Wait);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_DOUBLE_EQ(c[0].seconds, 0.5);
    EXPECT_EQ(c[1].frames, 3);
    // Quotes hold the space inside one word and are themselves dropped.
    EXPECT_EQ(c[2].words, (std::vector<std::string>{"Main Camera/Start Button"}));
    EXPECT_EQ(c[3].words, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(c[4].verb, ScriptVerb::Press);
    EXPECT_EQ(c[5].verb, ScriptVerb::KeyBack);
    EXPECT_EQ(c[6].words[0], "shot.png");
    EXPECT_EQ(c[7].verb, ScriptVerb::Dump);
    EXPECT_EQ(c[7].line, 10);
    EXPECT_EQ(c[8].verb, ScriptVerb::Give);
    EXPECT_EQ(c[8].words[0], "coins");
    // The number of a give line lands in amount, while the currency stays in words.
    EXPECT_EQ(c[8].amount, 5000);
}

// A file that cannot be opened comes back through the same errors list as a bad line, with the
// path in front and no line number.
TEST(ScriptParse, AFileThatCannotBeReadIsNamed) {
    const ScriptParse r = load_script("/nonexistent/script.txt");
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].rfind("/nonexistent/script.txt: cannot read", 0), 0u) << r.errors[0];
}

}  // namespace
}  // namespace sk::test
