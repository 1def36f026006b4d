// Pointer input: capture until release, the topmost hit, the canvas before the world, and
// modal panels blocking what lies beneath.
#include "engine_fixture.h"
#include "platform/physics.h"
#include "platform/sprite_renderer.h"
#include "platform/ui.h"

namespace sk::test {
namespace {

// Puts touchable sprites and canvas elements into an engine, queues raw pointer events and
// compares the log left by the recorders with the expected lines. Events show up in that log once
// a frame is stepped, so the tests push, step and only then read. Where the log is compared, an
// earlier take() throws away the lifecycle lines written during setup. World positions pass
// through the camera to become screen positions, while canvas tests give pixels directly.
class InputTest : public EngineTest {
protected:
    // A touchable world object of one unit at (x, y, z) with a sprite of the given order.
    GameObject& touchable(const char* name, float x, float y, int order = 0, float z = 0) {
        GameObject& o = engine->create(name);
        o.set_local_position({x, y, z});
        o.add<SpriteRenderer>().order = order;
        o.add<BoxCollider>();
        recorded(o).log_drags = true;
        return o;
    }
    Vec2 screen(float x, float y) { return engine->camera().world_to_screen({x, y, 0}); }
    void down(Vec2 p) { engine->push_event({PlatformEvent::Kind::PointerDown, p.x, p.y}); }
    void move(Vec2 p) { engine->push_event({PlatformEvent::Kind::PointerMove, p.x, p.y}); }
    void up(Vec2 p) { engine->push_event({PlatformEvent::Kind::PointerUp, p.x, p.y}); }
};

TEST_F(InputTest, TheTouchedObjectKeepsThePointerUntilRelease) {
    touchable("Sausage", 0, 0);
    touchable("Bun", 3, 0);
    frames(1);
    take();
    down(screen(0, 0));
    frames(1);
    // One move event is queued but two drags are expected, so a held pointer reports drags per
    // frame and not per event.
    move(screen(3, 0));  // dragged over the bun
    frames(2);
    up(screen(3, 0));
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"Sausage:down", "Sausage:drag", "Sausage:drag", "Sausage:up"}));
}

TEST_F(InputTest, TheTopmostObjectWinsByOrderThenNearness) {
    touchable("Low", 0, 0, 1);
    touchable("High", 0.2f, 0, 5);
    touchable("Far", 4, 0, 0, 2);
    touchable("Near", 4.2f, 0, 0, -1);
    frames(1);
    take();
    // The unit boxes of Low (-0.5 to 0.5) and High (-0.3 to 0.7) both contain 0.1, so order 5
    // beats order 1. At 4.1 Far and Near tie on order 0 and the smaller z wins, -1 against 2. One
    // frame has to deliver all four events in sequence.
    down(screen(0.1f, 0));
    up(screen(0.1f, 0));
    down(screen(4.1f, 0));
    up(screen(4.1f, 0));
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"High:down", "High:up", "Near:down", "Near:up"}));
}

TEST_F(InputTest, HiddenAncestorsAndSwitchedOffCollidersTakeNoTouch) {
    GameObject& holder = engine->create("Holder");
    GameObject& inside = touchable("Inside", 0, 0);
    inside.set_parent(&holder);
    GameObject& off = touchable("Off", 3, 0);
    off.get<BoxCollider>()->set_enabled(false);
    // Inside stays active itself and only its parent is hidden; Off stays active and only its
    // collider is disabled. Either state alone must keep the touch away.
    holder.set_active(false);
    frames(1);
    take();
    down(screen(0, 0));
    up(screen(0, 0));
    down(screen(3, 0));
    up(screen(3, 0));
    frames(1);
    EXPECT_TRUE(take().empty());
}

TEST_F(InputTest, TheCanvasComesFirstAndAModalPanelBlocksTheWorld) {
    touchable("Customer", 0, 0);
    GameObject& canvas = engine->create("Canvas");
    canvas.canvas_root = true;
    GameObject& modal = engine->create("Modal", &canvas);
    modal.add<RectTransform>().size = {1920, 1080};
    modal.add<Image>();
    // The panel has no click handler; as a raycast target it catches the press at (200, 200),
    // which lies outside the 200 by 100 button around the centre.
    modal.get<RectTransform>()->raycast_target = true;
    recorded(modal);
    GameObject& ok = engine->create("Ok", &modal);
    ok.set_local_position({0, 0, 0});
    ok.add<RectTransform>().size = {200, 100};
    Button& button = ok.add<Button>();
    int clicks = 0;
    const int id = button.add_click([&] { ++clicks; });
    frames(1);
    take();

    down({960, 540});  // on the button, over the customer
    up({960, 540});
    down({200, 200});  // on the bare panel
    up({200, 200});
    frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(take(), (std::vector<std::string>{"Modal:down", "Modal:up"}));

    down({960, 540});  // pressed on the button, released off it: no click
    frames(1);
    up({100, 100});
    frames(1);
    EXPECT_EQ(clicks, 1);

    button.remove_click(id);
    button.click();
    EXPECT_EQ(clicks, 1);

    // With the panel hidden the same spot reaches the customer. The take() that follows drops what
    // the last press and the hiding have logged.
    modal.set_active(false);
    take();
    down(screen(0, 0));
    up(screen(0, 0));
    frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"Customer:down", "Customer:up"}));
}

TEST_F(InputTest, AButtonMadeUnresponsiveDoesNotClick) {
    GameObject& canvas = engine->create("Canvas");
    canvas.canvas_root = true;
    GameObject& b = engine->create("Buy", &canvas);
    b.add<RectTransform>().size = {200, 100};
    Button& button = b.add<Button>();
    int clicks = 0;
    button.add_click([&] { ++clicks; });
    button.interactable = false;
    frames(1);
    down({960, 540});
    up({960, 540});
    frames(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, CameraConversionsRoundTrip) {
    Camera& cam = engine->camera();
    // An off-centre camera makes a forgotten offset visible in the round trip. Its own position
    // must map to the middle of the viewport, and the top edge lies 5 units above it: -0.5 + 5 =
    // 4.5.
    cam.position = {1.5f, -0.5f};
    const Vec3 w{2.25f, 1.75f, 0};
    const Vec3 back = cam.screen_to_world(cam.world_to_screen(w));
    EXPECT_NEAR(back.x, w.x, 1e-4);
    EXPECT_NEAR(back.y, w.y, 1e-4);
    const Vec2 v = cam.world_to_viewport({1.5f, -0.5f, 0});
    EXPECT_NEAR(v.x, 0.5f, 1e-6);
    EXPECT_NEAR(v.y, 0.5f, 1e-6);
    EXPECT_NEAR(cam.viewport_to_world({1, 1}).y, -0.5f + 5, 1e-4);
}

TEST_F(InputTest, TheBackKeyAndWindowEventsReachTheGameForOneFrame) {
    engine->push_event({PlatformEvent::Kind::Back});
    engine->push_event({PlatformEvent::Kind::FocusLost});
    frames(1);
    EXPECT_TRUE(engine->input().back_pressed());
    EXPECT_TRUE(engine->input().focus_lost());
    frames(1);
    EXPECT_FALSE(engine->input().back_pressed());
    EXPECT_FALSE(engine->input().focus_lost());
}

}  // namespace
}  // namespace sk::test

namespace sk::test {
namespace {

TEST_F(EngineTest, ButtonHandlersKeepTheirStateAndMayRemoveThemselves) {
    GameObject& canvas = engine->create("Canvas");
    canvas.canvas_root = true;
    GameObject& b = engine->create("Again", &canvas);
    b.add<RectTransform>().size = {200, 100};
    Button& button = b.add<Button>();
    int seen = 0;
    // presses lives inside the stored handler. Were a fresh copy called for each click, seen would
    // stay at 1 instead of reaching 3.
    button.add_click([&seen, presses = 0]() mutable { seen = ++presses; });
    int once = 0;
    int once_id = 0;
    // The id is captured by reference because it is assigned only when add_click returns, which is
    // before the first click reads it. The handler then removes itself while it is still running.
    once_id = button.add_click([&] {
        ++once;
        button.remove_click(once_id);
    });
    button.click();
    button.click();
    button.click();
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(once, 1);
    // Three clicks were made, yet the count is 1: it counts the handlers left, not the presses.
    EXPECT_EQ(button.click_count(), 1u);
}

}  // namespace
}  // namespace sk::test
