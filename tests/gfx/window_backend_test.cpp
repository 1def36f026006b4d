/*
 * Drives the window backend with synthetic SDL events and checks what comes out the other side.
 * Events pushed on SDL's queue are picked up by poll_events, which turns pointer positions into
 * design pixels and acts on F11 itself. The last test draws a list into a picture file and reads
 * its pixels back.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "gfx_test_support.h"
#include "platform/gfx/backend.h"
#include "platform/gfx/sdl_handles.h"

namespace sk {
namespace {

// The window backend on SDL's dummy video driver: a real window object, renderer and event
// queue, with nothing on screen.
class DummyWindow : public ::testing::Test {
protected:
    // SDL reads this variable when its video part starts, so it has to be set before the first
    // window opens. The final 1 replaces a value already in the environment.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    std::unique_ptr<Backend> open(int w, int h) {
        BackendOptions options;
        options.window_width = w;
        options.window_height = h;
        options.asset_dir = test::data_dir();
        return make_backend(options);
    }
    static void push_mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y, e.button.windowID = 1;
        }
        // SDL copies the event into its queue, so the local may go out of scope.
        SDL_PushEvent(&e);
    }
};

TEST_F(DummyWindow, PointerIsInDesignPixelsThroughTheLetterbox) {
    auto backend = open(1000, 1000);  // square: bars above and below the 16:9 canvas
    ASSERT_FALSE(backend->headless());
    std::vector<PlatformEvent> events;
    backend->render(DrawList{});  // lets the renderer settle its viewport
    // Drains whatever opening the window queued, so that just the two clicks below are counted.
    backend->poll_events(events);
    events.clear();
    push_mouse(SDL_MOUSEBUTTONDOWN, 500, 500);
    // 1000 window pixels span 1920 design pixels, a factor of 1.92. The point is 250 left of and
    // 140 above the centre, so it lands at 960 - 480 = 480 and 540 - 268.8 = 271.2, hence the
    // wider tolerance on y.
    push_mouse(SDL_MOUSEBUTTONUP, 250, 500 - 281 / 2);
    backend->poll_events(events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, PlatformEvent::Kind::PointerDown);
    EXPECT_NEAR(events[0].x, 960, 3);
    EXPECT_NEAR(events[0].y, 540, 3);
    EXPECT_NEAR(events[1].x, 480, 3);
    EXPECT_NEAR(events[1].y, 270, 4);
}

TEST_F(DummyWindow, F11TogglesFullscreenAndScreenshotIsTheDesignCanvas) {
    auto backend = open(640, 360);
    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&f11);
    std::vector<PlatformEvent> events;
    backend->poll_events(events);
    EXPECT_TRUE(backend->fullscreen());
    backend->set_fullscreen(false);
    EXPECT_FALSE(backend->fullscreen());

    DrawList list;
    // The rectangle is placed by its centre and given no colour, so it must come out white at
    // (960, 540) while the blue clear colour shows in the corner. The picture is 1920 wide
    // although the window is 640.
    list.clear = Rgba{0, 0, 1, 1};
    DrawCmd rect;
    rect.kind = DrawCmd::Kind::Rect;
    rect.cx = 960, rect.cy = 540, rect.w = 200, rect.h = 200;
    list.cmds.push_back(rect);
    const std::string path = (std::filesystem::temp_directory_path() / "sk_gfx_window.png").string();
    ASSERT_TRUE(backend->screenshot(path, list));
    SurfacePtr shot(IMG_Load(path.c_str()));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 1920);
    EXPECT_TRUE(test::near(test::pixel_at(shot.get(), 960, 540), 255, 255, 255));
    EXPECT_TRUE(test::near(test::pixel_at(shot.get(), 10, 10), 0, 0, 255));
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace sk
