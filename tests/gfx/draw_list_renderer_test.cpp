/*
 * Builds short lists of draw commands, draws them through a DrawListRenderer onto a 1920 x 1080
 * software surface and reads single pixels back, so each expectation is a colour at a place on the
 * screen. The fixture's list, drawer and surface live for one whole test: a test fills the list,
 * calls draw() and then samples. Commands stay in the list until it is reset, so a test that draws
 * several scenes resets in between or edits a command in place. The drawer's caches also carry
 * over from draw to draw, which the tests on reuse, baking and bounds depend on.
 */
#include <gtest/gtest.h>

#include "gfx_test_support.h"
#include "platform/gfx/draw_list_renderer.h"
#include "platform/gfx/sdl_libraries.h"

namespace sk {
namespace {

using test::near;

// A design-sized software canvas with our renderer on it.
class Canvas : public ::testing::Test {
protected:
    // With an opaque black clear, a pixel that no command painted reads 0, 0, 0, which is what the
    // "hidden" checks look for.
    Canvas() { list.clear = Rgba{0, 0, 0, 1}; }

    // SDL may queue render commands, so the flush has to come before at() reads the surface;
    // without it a test could see the pixels of an earlier state.
    void draw() {
        drawer.draw(list, 1.0f);
        SDL_RenderFlush(renderer.get());
    }
    test::Pixel at(int x, int y) { return test::pixel_at(surface.get(), x, y); }

    // The returned reference points into list.cmds. Finish with it before the next add() or
    // list.reset(), since growing the list may move its commands.
    DrawCmd& add(DrawCmd::Kind kind, float cx, float cy, float w, float h, Rgba color = {}) {
        DrawCmd cmd;
        cmd.kind = kind;
        cmd.cx = cx;
        cmd.cy = cy;
        cmd.w = w;
        cmd.h = h;
        cmd.color = color;
        list.cmds.push_back(cmd);
        return list.cmds.back();
    }
    // Leaves the colour at its default, which draws the picture untinted; tests that need a tint
    // or a fade set it on the returned command.
    DrawCmd& picture(const char* name, float cx, float cy, float w, float h) {
        DrawCmd& cmd = add(DrawCmd::Kind::Picture, cx, cy, w, h);
        cmd.picture = pictures.id(name);
        return cmd;
    }

    // The order of these members matters: the renderer is created on the surface, and the drawer
    // takes the renderer and the pictures. Members are destroyed in reverse, so the drawer goes
    // before what it uses.
    SdlLibraries libraries;
    PictureRegistry pictures{test::data_dir() + "/pictures"};
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888)};
    RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
    // The counts 4 and 8 are the bounds that the picture and text cache tests below check, so
    // change them together.
    DrawListRenderer drawer{renderer.get(), pictures, PictureCacheLimits{4, 64u << 20}, TextCacheLimits{8, 64u << 20}};
    DrawList list;
};

TEST_F(Canvas, FillsShowOnlyTheirShare) {
    // A 400 x 400 box at the centre, for a plain colour and for a (green) picture alike.
    const struct {
        // The box spans x 760 to 1160 and y 340 to 740. Horizontal 0.5 fills from the left up to x
        // 960; Vertical 0.25 fills from the bottom, y 640 to 740. Radial360 runs clockwise from
        // the top: 0.6 is 216 degrees, so (900, 700), at about 201 degrees, shows, while (800,
        // 500), at about 284, does not.
        FillMethod fill;
        float amount;
        std::vector<std::pair<int, int>> shown, hidden;
    } cases[] = {
        {FillMethod::Horizontal, 0.5f, {{860, 540}, {770, 400}}, {{1060, 540}, {1150, 700}}},
        {FillMethod::Vertical, 0.25f, {{960, 700}, {800, 730}}, {{960, 540}, {960, 400}}},
        {FillMethod::Radial360, 0.25f, {{1060, 440}, {1150, 360}}, {{860, 440}, {1060, 640}, {860, 640}}},
        {FillMethod::Radial360, 0.6f, {{1060, 640}, {900, 700}}, {{860, 440}, {800, 500}}},
        {FillMethod::Horizontal, 0.0f, {}, {{960, 540}}},
    };
    for (const auto& c : cases) {
        for (bool textured : {false, true}) {
            // Without the reset, the boxes of earlier cases would still be drawn and would cover
            // the points that must stay hidden.
            list.reset();
            DrawCmd& cmd = textured ? picture("test/viewbox_only", 960, 540, 400, 400)
                                    : add(DrawCmd::Kind::Rect, 960, 540, 400, 400, Rgba{0, 1, 0, 1});
            cmd.fill = c.fill;
            cmd.fill_amount = c.amount;
            draw();
            for (auto [x, y] : c.shown)
                EXPECT_TRUE(near(at(x, y), 0, 255, 0)) << x << "," << y << " textured " << textured;
            for (auto [x, y] : c.hidden)
                EXPECT_TRUE(near(at(x, y), 0, 0, 0)) << x << "," << y << " textured " << textured;
        }
    }
}

// Turned and mirrored pictures, drawn by the renderer's triangles (the window's way) and by hand
// onto the software canvas (the offscreen way): both must show the same.
class TurnedCanvas : public Canvas, public ::testing::WithParamInterface<bool> {
protected:
    // The Canvas part is already built here, so the drawer and the surface exist before the mode
    // is chosen.
    TurnedCanvas() {
        if (GetParam()) drawer.draw_turned_onto(surface.get());
    }
};

INSTANTIATE_TEST_SUITE_P(Drawn, TurnedCanvas, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? std::string("ByHand") : std::string("ByRenderer"); });

// The turned picture covers x 860 to 1060 and y 340 to 740, so (1120, 540) lies outside it. The
// bar's axis passes through (500, 440), about 141 px from its centre and within its half length of
// 200; (500, 640) is where a clockwise turn would have put it.
TEST_P(TurnedCanvas, RotationIsCounterClockwiseAboutTheCentre) {
    // The picture is red on its left and blue on its right: turned a quarter counter-clockwise
    // the red half ends up at the bottom.
    picture("test/halves", 960, 540, 400, 200).rotation = 90;
    add(DrawCmd::Kind::Rect, 400, 540, 400, 40, Rgba{1, 1, 1, 1}).rotation = 45;  // a bar rising to the right
    draw();
    EXPECT_TRUE(near(at(960, 640), 255, 0, 0));
    EXPECT_TRUE(near(at(960, 440), 0, 0, 255));
    EXPECT_TRUE(near(at(1120, 540), 0, 0, 0));  // where the unturned picture would be
    EXPECT_TRUE(near(at(500, 440), 255, 255, 255));
    EXPECT_TRUE(near(at(500, 640), 0, 0, 0));
    EXPECT_TRUE(near(at(560, 540), 0, 0, 0));
}

TEST_P(TurnedCanvas, FlipsMirrorThePictureAndItsFill) {
    picture("test/halves", 500, 300, 400, 200).flip_x = true;
    DrawCmd& half = picture("test/halves", 1300, 300, 400, 200);
    // The fill still keeps the left side of the screen box, x 1100 to 1300 out of 1100 to 1500.
    // After mirroring that side is blue, so a fill taken from the picture's own left half would
    // fail both checks.
    half.flip_x = true;
    half.fill = FillMethod::Horizontal;
    half.fill_amount = 0.5f;
    draw();
    EXPECT_TRUE(near(at(400, 300), 0, 0, 255));
    EXPECT_TRUE(near(at(600, 300), 255, 0, 0));
    EXPECT_TRUE(near(at(1200, 300), 0, 0, 255));  // the left half of the mirrored picture
    EXPECT_TRUE(near(at(1400, 300), 0, 0, 0));
}

TEST_P(TurnedCanvas, TintAndAlphaBlend) {
    picture("test/halves", 500, 300, 400, 200).color = Rgba{0.5f, 0.5f, 0.5f, 1};
    add(DrawCmd::Kind::Rect, 1300, 300, 200, 200, Rgba{1, 1, 1, 0.5f});
    add(DrawCmd::Kind::Rect, 1300, 800, 200, 200, Rgba{1, 1, 1, 0});
    DrawCmd& pie = picture("test/halves", 500, 800, 400, 200);  // the tint also holds for a radial fill
    pie.color = Rgba{0.5f, 0.5f, 0.5f, 1};
    pie.fill = FillMethod::Radial360;
    pie.fill_amount = 0.5f;
    DrawCmd& turned = picture("test/halves", 960, 800, 200, 100);  // and for a turned one, half seen through
    turned.color = Rgba{0.5f, 0.5f, 0.5f, 0.5f};
    turned.rotation = 90;
    draw();
    // The tint brings 255 down to about 128, and alpha 0.5 over black halves that to 64. Turned by
    // 90 degrees, the picture has its red half below y 800 and its blue half above.
    EXPECT_TRUE(near(at(960, 830), 64, 0, 0));
    EXPECT_TRUE(near(at(960, 770), 0, 0, 64));
    // Half a radial fill covers the right side of the box, so the blue half shows at x 600 and
    // nothing is drawn at x 400.
    EXPECT_TRUE(near(at(600, 800), 0, 0, 128));
    EXPECT_TRUE(near(at(400, 800), 0, 0, 0));
    EXPECT_TRUE(near(at(400, 300), 128, 0, 0));
    EXPECT_TRUE(near(at(1300, 300), 128, 128, 128));
    EXPECT_TRUE(near(at(1300, 800), 0, 0, 0));
}

TEST_F(Canvas, OpaquePicturesAreKnownAndStillBlendWhenFaded) {
    PictureTextures& textures = drawer.picture_textures();
    EXPECT_TRUE(textures.get(pictures.id("test/viewbox_only"), 400, 200).opaque);
    // A size whose raster rounds up leaves a thin edge row covered in part: still opaque.
    EXPECT_TRUE(textures.get(pictures.id("test/viewbox_only"), 333, 166.5f).opaque);
    EXPECT_FALSE(textures.get(pictures.id("test/dot"), 100, 100).opaque);

    add(DrawCmd::Kind::Rect, 500, 300, 400, 200, Rgba{1, 1, 1, 1});
    picture("test/halves", 500, 300, 400, 200).color = Rgba{1, 1, 1, 0.5f};  // red and white, half and half
    picture("test/dot", 1300, 300, 200, 200);
    draw();
    // Red at half alpha over white gives about 255, 128, 128. Copied without blending it would
    // read 255, 0, 0.
    EXPECT_TRUE(near(at(400, 300), 255, 128, 128, 12));
    EXPECT_TRUE(near(at(1300, 300), 255, 255, 255));
    EXPECT_TRUE(near(at(1210, 210), 0, 0, 0));  // the dot's corner shows what lies beneath
}

TEST_F(Canvas, ABackdropOverTheWholeCanvasHidesItAndTheCanvasReturnsWithoutIt) {
    list.clear = Rgba{0, 0, 1, 1};
    picture("test/viewbox_only", 960, 540, 1920, 1080);
    draw();
    EXPECT_TRUE(near(at(10, 10), 0, 255, 0));
    EXPECT_TRUE(near(at(1910, 1070), 0, 255, 0));
    // The reset keeps the blue clear colour. The surface still holds the green of the first draw,
    // so skipping the clear for any picture of full size, whatever its alpha, would leave green
    // here.
    list.reset();
    picture("test/viewbox_only", 960, 540, 1920, 1080).color = Rgba{1, 1, 1, 0};  // faded out: not a backdrop
    draw();
    EXPECT_TRUE(near(at(10, 10), 0, 0, 255));
}

TEST_F(Canvas, PicturesReachingInFromOffTheCanvasStillDraw) {
    picture("test/halves", -150, 300, 400, 200);  // only its right end, the blue one, is in
    // Unturned, this bar spans x 1940 to 1980 and lies wholly off the canvas. Turned, its upper
    // end reaches in to about x 1819, so a test for what is off the canvas must use the turned
    // bounds.
    add(DrawCmd::Kind::Rect, 1960, 540, 40, 400, Rgba{1, 1, 1, 1}).rotation = 45;  // turned in from the right
    picture("test/halves", 2300, 300, 400, 200);                                   // wholly off the canvas
    draw();
    EXPECT_TRUE(near(at(20, 300), 0, 0, 255));
    EXPECT_TRUE(near(at(1861, 441), 255, 255, 255));
    EXPECT_TRUE(near(at(1900, 300), 0, 0, 0));
}

// The turned picture sits between two upright ones in the list, so a copy mode set for one and
// left over for the next would show up in the samples.
TEST_F(Canvas, SharpCopiesShowTheSameAsSmoothOnesBesideTurnedOnes) {
    const auto scene = [this] {
        list.reset();
        picture("test/halves", 500, 300, 400, 200);
        picture("test/halves", 1300, 300, 400, 200).rotation = 90;  // the same raster turned, in the same frame
        picture("test/halves", 500, 800, 400, 200);
        draw();
    };
    scene();
    const std::pair<int, int> points[] = {{400, 300}, {600, 300}, {1300, 400}, {1300, 200}, {600, 800}, {320, 220}};
    std::vector<test::Pixel> smooth;
    // The samples are stored now because the second scene is drawn over the same surface.
    for (auto [x, y] : points) smooth.push_back(at(x, y));
    drawer.set_sharp_copies(true);
    scene();
    for (std::size_t i = 0; i < std::size(points); ++i) {
        const test::Pixel p = smooth[i];
        EXPECT_TRUE(near(at(points[i].first, points[i].second), p.r, p.g, p.b))
            << points[i].first << "," << points[i].second;
    }
    // Fixed colours as well, since two equally wrong or empty scenes would pass the comparison
    // above.
    EXPECT_TRUE(near(at(1300, 400), 255, 0, 0));
    EXPECT_TRUE(near(at(600, 800), 0, 0, 255));
}

TEST_F(Canvas, OnTheSoftwareCanvasASteadyTintIsBakedAndLooksTheSame) {
    drawer.draw_turned_onto(surface.get());
    add(DrawCmd::Kind::Rect, 500, 300, 400, 200, Rgba{1, 1, 1, 1});
    picture("test/halves", 500, 300, 400, 200).color = Rgba{0.5f, 1, 1, 0.5f};
    DrawCmd& fading = picture("test/halves", 1300, 300, 400, 200);
    // The first two points lie on the steady picture and the last two on the fading one. Only the
    // first two are compared between frames, as the fade's alpha rises from 0.3 to 0.6.
    const std::pair<int, int> points[] = {{400, 300}, {600, 300}, {1200, 300}, {1400, 300}};
    std::vector<test::Pixel> first;
    for (int frame = 0; frame < 4; ++frame) {
        // A new alpha in each frame means this tint does not repeat, so it must not earn a baked
        // copy. The reference stays good because nothing is added to the list inside the loop.
        fading.color = Rgba{1, 1, 1, 0.3f + 0.1f * static_cast<float>(frame)};  // a fade
        draw();
        if (frame == 0)
            for (auto [x, y] : points) first.push_back(at(x, y));
    }
    EXPECT_EQ(drawer.tinted_rasters().baked(), 1u) << "the steady tint only";
    // Drawn from its baked copy, the steady one looks as it did drawn tinted.
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(near(at(points[i].first, points[i].second), first[i].r, first[i].g, first[i].b, 2)) << i;
    EXPECT_TRUE(near(at(400, 300), 191, 128, 128, 4));  // half of (128, 0, 0) over white
    EXPECT_TRUE(near(at(1200, 300), 153, 0, 0, 6));     // the fade at 0.6 over black
    // Not drawn for a while, the copy is let go.
    list.reset();
    // Runs kForgetAfterFrames + 2 empty frames, just past the limit. It calls the drawer directly
    // because no pixels are read.
    for (std::uint64_t f = 0; f <= TintedRasters::kForgetAfterFrames + 1; ++f) drawer.draw(list, 1.0f);
    EXPECT_EQ(drawer.tinted_rasters().baked(), 0u);
}

TEST_F(Canvas, MissingPictureIsMagentaAndNoPictureIsATintedBox) {
    picture("test/not_there", 500, 300, 100, 100);
    // No picture is set, so the box takes the command's own colour, unlike a named picture that
    // cannot be loaded, which shows as magenta.
    add(DrawCmd::Kind::Picture, 900, 300, 100, 100, Rgba{1, 1, 0, 1});  // picture -1
    picture("test/not_svg", 1300, 300, 100, 100);
    add(DrawCmd::Kind::Picture, 1600, 300, -5, std::numeric_limits<float>::quiet_NaN());  // skipped, no crash
    draw();
    EXPECT_TRUE(near(at(500, 300), 255, 0, 255));
    EXPECT_TRUE(near(at(900, 300), 255, 255, 0));
    EXPECT_TRUE(near(at(1300, 300), 255, 0, 255));
}

TEST_F(Canvas, TweeningSpriteReusesRastersAndTheCacheStaysBounded) {
    // These 21 widths may use two rasters at most, which shows that nearby sizes share one; the 20
    // widely spaced widths of the second loop put the count limit of 4 to the test.
    for (float w = 200; w <= 210; w += 0.5f) {
        list.reset();
        picture("test/halves", 960, 540, w, w / 2);
        draw();
    }
    EXPECT_LE(drawer.picture_textures().cached_textures(), 2u);
    for (float w = 10; w < 1000; w += 50) {
        list.reset();
        picture("test/halves", 960, 540, w, w / 2);
        draw();
    }
    EXPECT_LE(drawer.picture_textures().cached_textures(), 4u);
}

TEST_F(Canvas, TextLandsInItsBoxAlignedAsAsked) {
    static const std::string kText = "<b>Open</b> 开始";
    for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        list.reset();
        DrawCmd& cmd = add(DrawCmd::Kind::Text, 960, 540, 1000, 100, Rgba{1, 1, 1, 1});
        // The command holds a pointer, so the string must outlive the draw.
        cmd.text = &kText;
        cmd.font_px = 48;
        cmd.align = align;
        draw();
        int first = -1, last = -1;
        // Finds the leftmost and rightmost columns with a bright pixel in the rows around the
        // label. Faint edge pixels and the space around glyphs are not counted, hence the
        // tolerance of 12 px below.
        for (int x = 0; x < 1920; ++x) {
            for (int y = 500; y < 580; ++y) {
                if (at(x, y).r > 128) {
                    if (first < 0) first = x;
                    last = x;
                }
            }
        }
        ASSERT_GE(first, 0) << "no text drawn";
        float w = 0, h = 0;
        drawer.text().measure(kText, 48, 0, w, h);
        EXPECT_NEAR(static_cast<float>(last - first), w, 12);
        // The box runs from x 460 to 1460, so left-aligned text starts at 460 and right-aligned
        // text ends at 1460.
        const float expected_left = align == TextAlign::Left     ? 460
                                    : align == TextAlign::Center ? 960 - w / 2
                                                                 : 1460 - w;
        EXPECT_NEAR(static_cast<float>(first), expected_left, 12) << static_cast<int>(align);
    }
}

TEST_F(Canvas, TextCacheHoldsSteadyLabelsAndStaysBoundedForChangingOnes) {
    std::string text = "Coins: 0";
    DrawCmd& cmd = add(DrawCmd::Kind::Text, 960, 540, 0, 0, Rgba{1, 1, 1, 1});
    cmd.text = &text;
    for (int frame = 0; frame < 10; ++frame) {
        list.cmds[0].color.a = static_cast<float>(frame) / 10.0f;  // a fade reuses the texture
        draw();
    }
    EXPECT_EQ(drawer.text().cached_textures(), 1u);
    for (int frame = 0; frame < 100; ++frame) {
        // The string changes in place while the command keeps the same pointer, so the cache has
        // to tell labels apart by their content, not by their address.
        text = "Coins: " + std::to_string(frame);
        draw();
    }
    EXPECT_LE(drawer.text().cached_textures(), 8u);
}

TEST_F(Canvas, LabelTweeningItsSizeReusesAFewTexturesAndKeepsItsSize) {
    static const std::string kText = "Perfect!";
    float last_w = 0;
    for (float px = 40; px <= 44; px += 0.1f) {
        list.reset();
        DrawCmd& cmd = add(DrawCmd::Kind::Text, 960, 540, 0, 0, Rgba{1, 1, 1, 1});
        cmd.text = &kText;
        cmd.font_px = px;
        draw();
        int first = -1, last = -1;
        for (int x = 700; x < 1220; ++x) {
            // Three rows are sampled because a single one could miss the outermost strokes of a
            // letter.
            if (at(x, 540).r > 128 || at(x, 530).r > 128 || at(x, 550).r > 128) {
                if (first < 0) first = x;
                last = x;
            }
        }
        const float w = static_cast<float>(last - first);
        EXPECT_GE(w, last_w - 3) << px;  // grows smoothly, no jumps back at a step
        // Keeping the widest value so far means that several small shrinks in a row cannot slip
        // past the 3 px allowance.
        last_w = std::max(last_w, w);
    }
    EXPECT_LE(drawer.text().cached_textures(), 4u);
}

TEST_F(Canvas, MeasuredTextWrapsInItsBox) {
    float w = 0, h = 0, wrapped_w = 0, wrapped_h = 0;
    drawer.text().measure("hot dogs and burgers all day long", 40, 0, w, h);
    drawer.text().measure("hot dogs and burgers all day long", 40, 300, wrapped_w, wrapped_h);
    // Confirms that the text is wider than 300 on one line, so the second measure really had to
    // wrap; 2.5 line heights then means at least three lines.
    EXPECT_GT(w, 300);
    EXPECT_LE(wrapped_w, 300);
    EXPECT_GE(wrapped_h, 2.5f * h);
    // w and h still hold the size of the long text, so the zeros prove that an empty string writes
    // both results.
    drawer.text().measure("", 40, 0, w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

}  // namespace
}  // namespace sk
