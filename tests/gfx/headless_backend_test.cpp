/*
 * Drives the offscreen backend from draw list to PNG and reads the pixels back, measures text, and
 * checks how the asset folder is chosen. The Headless tests share a fixture that clears the
 * display variables once and then builds a new backend for each test, reading pictures from the
 * test data folder. The asset folder tests need no backend: they pass paths straight to
 * choose_asset_dir, or change the environment variable that default_asset_dir reads. Folders they
 * need are made under the temp directory, with the process id in the name to keep parallel runs
 * apart, and removed at the end.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "gfx_test_support.h"
#include "platform/gfx/backend.h"
#include "platform/gfx/sdl_handles.h"

namespace sk {
namespace {

using test::near;

class Headless : public ::testing::Test {
protected:
    // Runs once before the first fixture is constructed, so the variables are gone by the time
    // make_backend is called.
    static void SetUpTestSuite() {
        // The offscreen backend must not need a display at all.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
    }
    Headless() {
        BackendOptions options;
        options.headless = true;
        options.asset_dir = test::data_dir();
        backend = make_backend(options);
    }
    std::string temp_png(const char* name) const {
        return (std::filesystem::temp_directory_path() / (std::string("sk_gfx_") + name + ".png")).string();
    }

    std::unique_ptr<Backend> backend;
};

TEST_F(Headless, ScreenshotShowsPictureRectAndChineseText) {
    ASSERT_TRUE(backend->headless());
    // DrawCmd holds a pointer to its text, so the string has to outlive the list.
    static const std::string kOpen = "开始营业";
    DrawList list;
    list.clear = Rgba{0.1f, 0.1f, 0.12f, 1};
    DrawCmd pic;
    pic.picture = backend->picture("test/halves");
    // cx and cy are the centre: 400 wide around x = 400 spans 200 to 600, so the probes at x = 300
    // and x = 500 each fall in the middle of one half.
    pic.cx = 400, pic.cy = 300, pic.w = 400, pic.h = 200;
    DrawCmd rect;
    rect.kind = DrawCmd::Kind::Rect;
    rect.cx = 1400, rect.cy = 300, rect.w = 300, rect.h = 100, rect.color = Rgba{1, 0.8f, 0, 1};
    DrawCmd text;
    text.kind = DrawCmd::Kind::Text;
    text.cx = 960, text.cy = 800, text.w = 800, text.h = 150, text.text = &kOpen, text.font_px = 96;
    list.cmds = {pic, rect, text};

    const std::string path = temp_png("screenshot");
    // A picture left by an earlier run could otherwise be loaded and pass for this one.
    std::filesystem::remove(path);
    ASSERT_TRUE(backend->screenshot(path, list));
    SurfacePtr shot(IMG_Load(path.c_str()));
    ASSERT_TRUE(shot) << IMG_GetError();
    ASSERT_EQ(shot->w, 1920);
    ASSERT_EQ(shot->h, 1080);
    EXPECT_TRUE(near(test::pixel_at(shot.get(), 300, 300), 255, 0, 0));
    EXPECT_TRUE(near(test::pixel_at(shot.get(), 500, 300), 0, 0, 255));
    // 0.8 of 255 is 204; near() allows 8 either way on each channel.
    EXPECT_TRUE(near(test::pixel_at(shot.get(), 1400, 300), 255, 204, 0));
    EXPECT_TRUE(near(test::pixel_at(shot.get(), 100, 100), 26, 26, 31));  // the clear colour
    int text_pixels = 0;
    // The loops cover exactly the text box: 960 ± 400 across and 800 ± 75 down. The background's
    // red is about 26, so a value above 200 can only come from the glyphs.
    for (int y = 725; y < 875; ++y) {
        for (int x = 560; x < 1360; ++x) text_pixels += test::pixel_at(shot.get(), x, y).r > 200 ? 1 : 0;
    }
    // Four strokes-heavy glyphs at 96 px cover thousands of pixels; boxes for missing
    // glyphs would be thin outlines.
    EXPECT_GT(text_pixels, 4000);
    std::filesystem::remove(path);
}

TEST_F(Headless, MissingPictureIsReportedAndStillDraws) {
    test::LogCatcher log;
    const PictureId id = backend->picture("test/absent");
    EXPECT_FALSE(backend->picture_info(id).found);
    // An id that names no picture must get an answer as well.
    EXPECT_FALSE(backend->picture_info(-1).found);
    DrawList list;
    DrawCmd cmd;
    cmd.picture = id;
    cmd.cx = 100, cmd.cy = 100, cmd.w = 50, cmd.h = 50;
    list.cmds.push_back(cmd);
    backend->set_offscreen(true);
    backend->render(list);
    // The second frame shows that the message is not repeated for each render.
    backend->render(list);
    EXPECT_EQ(log.count_containing("test/absent"), 1);
    // A file that cannot be written comes back as false, not as a crash.
    EXPECT_FALSE(backend->screenshot("/nonexistent-folder/shot.png", list));
}

TEST_F(Headless, MeasuresTextLikeTheWindowWould) {
    float w = 0, h = 0;
    backend->measure_text("开始营业", 50, 0, w, h);
    // Four characters at 50 px give 4 x 50 = 200.
    EXPECT_NEAR(w, 200, 8);  // Chinese characters are one em wide
    EXPECT_GT(h, 50);
    backend->set_fullscreen(true);
    EXPECT_TRUE(backend->fullscreen());
}

// The strings are the ones where a shortcut could go astray: trailing blanks, an ideographic
// space, blanks alone, a tab, and a > that closes no tag.
TEST_F(Headless, PlainTextMeasuresAsTheFullLayoutDoes) {
    // The same text with an empty tag takes the whole parse and layout; plain text takes a short way.
    for (const std::string text : {"1234", "Coins 12  ", "金币\u3000", "  ", "a>b 每日", "x\t"}) {
        // The two pairs start out different, so a call that leaves its outputs unwritten fails the
        // comparison.
        float plain_w = -1, plain_h = -1, full_w = -2, full_h = -2;
        backend->measure_text(text, 40, 0, plain_w, plain_h);
        backend->measure_text(text + "<b></b>", 40, 0, full_w, full_h);
        // Exact equality is meant: both ways must agree to the last bit, with no tolerance.
        EXPECT_EQ(plain_w, full_w) << text;
        EXPECT_EQ(plain_h, full_h) << text;
        EXPECT_GT(plain_h, 0) << text;
    }
}

TEST(DefaultAssetDir, PrefersTheEnvironmentThenTheSourceTree) {
    setenv("STALLKEEPER_ASSETS", "/somewhere/assets", 1);
    EXPECT_EQ(default_asset_dir(), "/somewhere/assets");
    // Also needed by later cases, which call default_asset_dir() and expect a folder that exists.
    unsetenv("STALLKEEPER_ASSETS");
    EXPECT_TRUE(std::filesystem::is_directory(default_asset_dir() + "/pictures"));
}

TEST(DefaultAssetDir, AnInstalledGameReadsItsShareFolderAndNeverTheSourceTree) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("sk-assets-" + std::to_string(::getpid()));
    fs::create_directories(root / "usr/bin");
    // The share folder is deliberately not made yet, so the first checks show that the choice does
    // not depend on its existence.
    fs::create_directories(root / "src/build/release");
    const std::string source = (root / "src").string();
    const std::string bin = (root / "usr/bin/").string();
    const std::string share = (root / "usr/share/stallkeeper/assets").string();
    // Not installed yet: the installed program names its own folder, the tree's program uses the tree.
    EXPECT_EQ(choose_asset_dir(nullptr, bin, source), share);
    EXPECT_EQ(choose_asset_dir(nullptr, (root / "src/build/release/").string(), source), source + "/assets");
    // The folder is never created, so only its path decides. A plain prefix match would take
    // srcfoo for src; compared by whole folder names, it counts as installed and gets the share
    // folder beside it.
    EXPECT_EQ(choose_asset_dir(nullptr, (root / "srcfoo/").string(), source),
              (root / "share/stallkeeper/assets").string())
        << "a folder that only starts like the tree is not in it";
    EXPECT_EQ(choose_asset_dir(nullptr, "", source), source + "/assets");
    fs::create_directories(share);
    // The answer stays the same now that the folder exists.
    EXPECT_EQ(choose_asset_dir(nullptr, bin, source), share);
    EXPECT_EQ(choose_asset_dir("", bin, source), share) << "an empty variable is no choice";
    // The variable's value wins over both the installed folder and the source tree.
    EXPECT_EQ(choose_asset_dir("/elsewhere", bin, source), "/elsewhere");
    fs::remove_all(root);
}

// `cmake -S src -B /elsewhere/build` keeps the checkout clean; the programs built there know
// their build tree and read the source tree's assets, while a copy installed from it does not.
TEST(DefaultAssetDir, AProgramBuiltOutsideTheSourceTreeReadsTheSourceTreesAssets) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("sk-build-" + std::to_string(::getpid()));
    fs::create_directories(root / "src/assets/pictures");
    fs::create_directories(root / "elsewhere/build/tests");
    fs::create_directories(root / "usr/bin");
    const std::string source = (root / "src").string();
    const std::string build = (root / "elsewhere/build").string();
    EXPECT_EQ(choose_asset_dir(nullptr, build + "/", source, build), source + "/assets");
    // A subfolder of the build tree counts as inside it, and a trailing slash on the build path
    // changes nothing.
    EXPECT_EQ(choose_asset_dir(nullptr, build + "/tests/", source, build + "/"), source + "/assets");
    EXPECT_EQ(choose_asset_dir(nullptr, (root / "elsewhere/buildfoo/").string(), source, build),
              (root / "elsewhere/share/stallkeeper/assets").string())
        << "a folder that only starts like the build tree is not in it";
    // An installed copy is still given the build path; where the program sits decides, not what it
    // was built from.
    EXPECT_EQ(choose_asset_dir(nullptr, (root / "usr/bin/").string(), source, build),
              (root / "usr/share/stallkeeper/assets").string());
    fs::remove_all(root);
}

TEST(DefaultAssetDir, AFolderWithoutPicturesIsNamedWithTheVariableThatChoosesAnother) {
    EXPECT_EQ(asset_dir_problem(default_asset_dir()), "");
    // The message has to carry both the folder tried and the variable to set, so a player can act
    // on it.
    const std::string problem = asset_dir_problem("/no-such-sk-assets");
    EXPECT_NE(problem.find("/no-such-sk-assets"), std::string::npos) << problem;
    EXPECT_NE(problem.find("STALLKEEPER_ASSETS"), std::string::npos) << problem;
}

}  // namespace
}  // namespace sk
