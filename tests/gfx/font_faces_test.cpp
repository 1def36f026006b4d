/*
 * Checks how a bounded set of open font faces serves requests by pixel size and weight, using a
 * real font found on the machine. The fixture looks the fonts up before each test, and cases that
 * need a FontFaces build their own, so no count of opened faces carries over. Results are compared
 * by pointer, to see which face came back, and by line height, to see what size it has. The
 * failure cases pass paths that do not exist and count the log lines.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "platform/gfx/font_faces.h"
#include "platform/gfx/font_lookup.h"
#include "platform/gfx/mapped_file.h"
#include "tests/gfx/gfx_test_support.h"

namespace sk {
namespace {

class FontFacesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        fonts_ = find_label_fonts();
        // A skip here still runs TearDown, so TTF_Init keeps its matching TTF_Quit.
        if (fonts_.regular.path.empty()) GTEST_SKIP() << "no font on this machine";
    }
    void TearDown() override { TTF_Quit(); }

    FontFaceFile regular() const { return {fonts_.regular.path, fonts_.regular.index, false}; }
    // The last field is true when the font found for bold is not itself bold.
    FontFaceFile bold() const { return {fonts_.bold.path, fonts_.bold.index, !fonts_.bold.is_bold}; }

    // The line height a face freshly opened at `px` has: what a face set to that size must match.
    int fresh_height(int px) const {
        // Opened apart from FontFaces to give an independent measure; -1 matches no real height,
        // so a failed open fails the comparison.
        FontPtr f(TTF_OpenFontIndex(fonts_.regular.path.c_str(), px, fonts_.regular.index));
        return f ? TTF_FontHeight(f.get()) : -1;
    }

    LabelFonts fonts_;
};

TEST_F(FontFacesTest, ManySizesOpenNoMoreFacesThanTheBoundAndEachHasItsSize) {
    FontFaces faces(regular(), bold(), 4);
    // More sizes than faces, asked for over and over as a menu full of texts does.
    for (int round = 0; round < 3; ++round) {
        // 12, 16, ... 40 makes eight sizes against a bound of four, so faces have to be reused.
        for (int px = 12; px <= 40; px += 4) {
            TTF_Font* f = faces.get(px, false);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(TTF_FontHeight(f), fresh_height(px)) << px;
        }
    }
    EXPECT_EQ(faces.opened(), 4u);
    EXPECT_EQ(faces.open_now(), 4u);
    // A size in use is handed back as it is.
    TTF_Font* kept = faces.get(40, false);
    EXPECT_EQ(faces.get(40, false), kept);
}

TEST_F(FontFacesTest, AHeldRegularFaceKeepsItsSizeWhileBoldOnesComeAndGo) {
    FontFaces faces(regular(), bold(), 3);
    TTF_Font* held = faces.get(30, false);
    ASSERT_NE(held, nullptr);
    const int height = TTF_FontHeight(held);
    // Ten bold sizes compete under a bound of three while `held` stays in use.
    for (int px = 10; px < 60; px += 5) ASSERT_NE(faces.get(px, true), nullptr);
    EXPECT_EQ(TTF_FontHeight(held), height);
    EXPECT_EQ(faces.get(30, false), held);
}

TEST_F(FontFacesTest, EveryFaceReadsOneSharedCopyOfTheFile) {
    const auto first = MappedFile::open(fonts_.regular.path);
    const auto second = MappedFile::open(fonts_.regular.path);
    ASSERT_NE(first, nullptr);
    // Both handles are still alive, so equal addresses cannot come from reused memory.
    EXPECT_EQ(first.get(), second.get());
    EXPECT_GT(first->size(), 0u);
}

TEST_F(FontFacesTest, AnUnreadableBoldFileFallsBackToTheRegularFaceEmboldened) {
    test::LogCatcher log;
    FontFaces faces(regular(), {"/nonexistent/bold.ttc", 0, false});
    TTF_Font* b = faces.get(24, true);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(TTF_GetFontStyle(b) & TTF_STYLE_BOLD);
    // Style belongs to the TTF_Font, so sharing one face would embolden plain text too.
    EXPECT_NE(faces.get(24, false), b);
    EXPECT_EQ(log.count_containing("/nonexistent/bold.ttc"), 1);
}

TEST_F(FontFacesTest, AnUnreadableRegularFileMeansNoFontAndIsReportedOnce) {
    test::LogCatcher log;
    // Both weights name the same missing file, yet three requests may log it only once.
    FontFaces faces({"/nonexistent/regular.ttc", 0, false}, {"/nonexistent/regular.ttc", 0, true});
    EXPECT_EQ(faces.get(24, false), nullptr);
    EXPECT_FALSE(faces.has_font());
    EXPECT_EQ(faces.get(24, false), nullptr);
    EXPECT_EQ(faces.get(24, true), nullptr);
    EXPECT_EQ(log.count_containing("/nonexistent/regular.ttc"), 1);
}

}  // namespace
}  // namespace sk
