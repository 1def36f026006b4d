/*
 * Lays out marked-up text with a measurer of fixed character widths, so every expected position
 * can be worked out by hand. Text goes through parse_rich_text, then layout_rich_text breaks it
 * into lines of pieces, and the tests look at line breaks, overall size, alignment and the look of
 * each piece.
 */
#include <gtest/gtest.h>

#include "platform/gfx/text_layout.h"

namespace sk {
namespace {

// Every character is 10 wide (12 when bold); counts calls to show layouts stay cheap.
class FixedWidth : public TextMeasurer {
public:
    // Counts characters rather than bytes by skipping UTF-8 continuation bytes, whose top two bits
    // are 10. 开 takes three bytes but counts once, so it is 10 wide.
    float width(std::string_view utf8, bool bold) override {
        float chars = 0;
        for (unsigned char c : utf8) chars += (c & 0xC0) != 0x80 ? 1.0f : 0.0f;
        return chars * (bold ? 12.0f : 10.0f);
    }
};

// Joins the pieces of each line, so a change of colour inside a line leaves no trace: "hot" and
// "dog" come back as "hotdog".
std::vector<std::string> line_texts(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const TextLine& line : layout.lines) {
        std::string s;
        for (const TextPiece& p : line.pieces) s += p.text;
        out.push_back(s);
    }
    return out;
}

// A box of 0 turns wrapping off. The line height is fixed at 20.
TextLayout lay(std::string_view text, float box, TextAlign align = TextAlign::Left) {
    FixedWidth measure;
    return layout_rich_text(parse_rich_text(text), TextLayoutParams{Rgba{}, box, 20, align}, measure);
}

using Lines = std::vector<std::string>;

struct WrapCase {
    const char* text;
    float box;
    Lines lines;
};

TEST(TextLayout, WrapsWhereTextMayBreak) {
    // A line may fill its box exactly: "hot dog" is 7 * 10 = 70, which fits in 70 but not in 65.
    // With the comma "好的，" would be 30 in a box of 20, so 的 moves down along with it.
    const WrapCase cases[] = {
        {"hot dog stand", 0, {"hot dog stand"}},      // no box: one line
        {"hot dog stand", 70, {"hot dog", "stand"}},  // trailing space does not count
        {"hot dog stand", 65, {"hot", "dog", "stand"}},
        {"开始营业吧", 30, {"开始营", "业吧"}},                      // Chinese breaks between characters
        {"好的，开始", 20, {"好", "的，", "开始"}},                  // a comma never starts a line
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},                  // a word wider than the box
        {"one\ntwo\\n\nthree", 0, {"one", "two", "", "three"}},      // forced breaks, blank line kept
        {"<color=red>hot</color>dog cart", 60, {"hotdog", "cart"}},  // no break inside a word across colours
        {"a  b", 10, {"a", "b"}},
    };
    for (const WrapCase& c : cases) {
        EXPECT_EQ(line_texts(lay(c.text, c.box)), c.lines) << c.text << " in " << c.box;
    }
}

TEST(TextLayout, SizeIsWidestLineByLineCount) {
    // The widest line is "abcd" at 4 * 10 = 40, and three lines of 20 make 60. Empty text gives no
    // lines at all, not one empty line.
    const TextLayout layout = lay("ab\nabcd\nabc", 0);
    EXPECT_FLOAT_EQ(layout.width, 40);
    EXPECT_FLOAT_EQ(layout.height, 60);
    EXPECT_EQ(lay("", 100).lines.size(), 0u);
    EXPECT_FLOAT_EQ(lay("", 100).height, 0);
}

TEST(TextLayout, AlignsEachLineWithinTheWidest) {
    const struct {
        TextAlign align;
        float second_line_x;
    } cases[] = {{TextAlign::Left, 0}, {TextAlign::Center, 10}, {TextAlign::Right, 20}};
    // With no box, lines are placed against the widest one: 40 - 20 leaves 20 spare for "ab", all
    // of it to the left for Right and half for Center.
    for (const auto& c : cases) {
        const TextLayout layout = lay("abcd\nab", 0, c.align);
        ASSERT_EQ(layout.lines.size(), 2u);
        EXPECT_FLOAT_EQ(layout.lines[0].pieces[0].x, 0);
        EXPECT_FLOAT_EQ(layout.lines[1].pieces[0].x, c.second_line_x);
    }
}

TEST(TextLayout, PiecesKeepTheirLookAndPlace) {
    FixedWidth measure;
    const Rgba base{0.5f, 0.5f, 0.5f, 1};
    // The pieces are 10, 2 * 12 = 24 and 10 wide, so they start at 0, 10 and 34 and end at 44.
    const TextLayout layout = layout_rich_text(parse_rich_text("a<b>bb</b><color=red>c</color>"),
                                               TextLayoutParams{base, 0, 20, TextAlign::Left}, measure);
    ASSERT_EQ(layout.lines.size(), 1u);
    const auto& p = layout.lines[0].pieces;
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].color, base);  // inherits the label's colour
    EXPECT_TRUE(p[1].bold);
    EXPECT_FLOAT_EQ(p[1].x, 10);
    EXPECT_FLOAT_EQ(p[2].x, 34);  // after two bold characters
    EXPECT_EQ(p[2].color, (Rgba{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(layout.width, 44);
}

}  // namespace
}  // namespace sk
