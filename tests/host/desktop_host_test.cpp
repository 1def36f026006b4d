// The desktop host on the real engine: the rewarded-video stand-in covers the game, counts
// down in real time, grants through the bridge's callback when closed and nothing when
// skipped; the platform, privacy address and age text come from the settings.
#include "content/canvas.h"
#include "content/host/bridge_install.h"
#include "host/DesktopHost.h"
#include "host_fixture.h"
#include "reward_panels.h"

namespace sk {
namespace {

using test::DoubleRewardPanel;

class DesktopHostTest : public ::testing::Test {
protected:
    DesktopHostTest() { reset_shared_state(); }
    // The engine goes first, so that whatever its teardown leaves in the static fields is cleared
    // by the reset after it.
    ~DesktopHostTest() override {
        engine.reset();
        reset_shared_state();
    }

    // The engine starts without a host; install_host_bridge supplies the desktop one, and the cast
    // gets at its video. Call this before using desktop, which is null until then.
    AdMander& install(const HostSettings& settings = {}) {
        AdMander& b = install_host_bridge(*engine, settings);
        // Replaced so that no test starts a real browser.
        b.openUrl = [](const std::string&) { return true; };
        desktop = dynamic_cast<DesktopHost*>(&engine->host());
        EXPECT_NE(desktop, nullptr);
        return b;
    }
    // A game screen under the video: a full-screen button that counts taps, and a panel that
    // asks for a double reward.
    void build_game() {
        // Objects built inside the scope wake once it closes, when the canvas, button and panel
        // are all in place.
        Engine::BuildScope scope(*engine);
        GameObject& canvas = make_canvas(*engine, "GameCanvas", 5);
        make_button(*engine, "PlayArea", canvas, {0, 0}, {1920, 1080}, "ui/white", "", 40).add_click([this] {
            ++game_taps;
        });
        panel = &engine->create("GameOverPanel").add<DoubleRewardPanel>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step(kFrame);
    }
    // Turns seconds into whole frames at 120 a second, adding a half so that rounding errors in
    // the product don't lose a frame: 4.8 gives 576.
    void seconds(float s) { frames(static_cast<int>(s * 120 + 0.5f)); }
    // A finger down and up at a screen point (design pixels, top-left origin).
    void tap(float x, float y) {
        // Press and release each get a frame of their own, so a tap takes two frames. Tests that
        // count frames after a tap depend on this.
        engine->push_event({PlatformEvent::Kind::PointerDown, x, y});
        frames(1);
        engine->push_event({PlatformEvent::Kind::PointerUp, x, y});
        frames(1);
    }
    void tap_on(const GameObject& o) {
        // Objects sit in canvas coordinates while pointer events use screen ones, so the position
        // is converted first.
        const Vec2 at = Camera::canvas_to_screen(o.position());
        tap(at.x, at.y);
    }
    GameObject* topmost_at_centre() {
        GameObject* hit = engine->input().hit_test({960, 540});
        // Goes up to the root, so that a hit on some child of the overlay still counts as the
        // overlay.
        return hit ? &hit->root() : nullptr;
    }
    GameObject* overlay() const { return engine->find(kRewardVideoTemplate); }
    RewardVideoOverlay* video() const { return desktop ? desktop->video() : nullptr; }

    static constexpr float kFrame = 1.0f / 120.0f;
    // Declared before the engine, so the log is already being captured when the engine is made.
    test::LogCapture logs;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(test::headless_services(nullptr));
    // Points into the engine, which owns the host.
    DesktopHost* desktop = nullptr;
    test::BoundRewardPanels bound;
    DoubleRewardPanel* panel = nullptr;
    int game_taps = 0;
};

TEST_F(DesktopHostTest, TheVideoCoversTheGameAndClosingItGrantsTheReward) {
    AdMander& bridge = install();
    EXPECT_EQ(desktop->callback_target(), "AdMander");
    build_game();
    frames(1);
    tap(960, 540);
    ASSERT_EQ(game_taps, 1);

    // The panel is the requester; its reward comes back through the bridge once the video is
    // closed.
    bridge.ShowReward("DoubleRewardCallBack", "UIManager", &panel->game_object(), "");
    ASSERT_NE(video(), nullptr);
    frames(1);
    EXPECT_EQ(topmost_at_centre(), overlay());
    tap(960, 540);
    EXPECT_EQ(game_taps, 1) << "the game took a tap through the video";

    // With the time scale at 0, game time stands still, so the countdown must be running on real
    // time.
    engine->set_time_scale(0);  // a paused game: the video still plays
    // The two waits bracket the end of the video: 576 frames are too few, and 36 more are enough.
    // Until then the close button stays hidden; afterwards it takes the place of the skip button.
    seconds(4.8f);
    EXPECT_FALSE(video()->finished());
    EXPECT_FALSE(video()->closeButton->game_object().active_self());
    seconds(0.3f);
    ASSERT_TRUE(video()->finished());
    EXPECT_TRUE(video()->closeButton->game_object().active_in_hierarchy());
    EXPECT_FALSE(video()->skipButton->game_object().active_in_hierarchy());
    EXPECT_EQ(panel->granted, 0);

    // The click lands in the second frame of the tap. The host's answer is then queued like other
    // callbacks, so the grant comes one frame later.
    tap_on(video()->closeButton->game_object());
    EXPECT_EQ(panel->granted, 0) << "the reward came inside the frame it was earned in";
    frames(1);
    EXPECT_EQ(panel->granted, 1) << logs.all();
    EXPECT_TRUE(bridge.objects.empty());
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(topmost_at_centre(), engine->find("GameCanvas"));
    tap(960, 540);
    EXPECT_EQ(game_taps, 2);
}

TEST_F(DesktopHostTest, SkippingGrantsNothingAndTheVideoOutlivesASceneLoad) {
    AdMander& bridge = install();
    engine->register_scene(0, "MenuScene", [](Engine&) {});
    build_game();
    // Keeps the requester alive through the scene load. Without this a missing reward could be put
    // down to a lost panel instead of the skip.
    panel->game_object().keep_across_scenes = true;
    bridge.ShowReward("DoubleRewardCallBack", "UIManager", &panel->game_object(), "");
    engine->load_scene(0);
    frames(2);
    ASSERT_NE(video(), nullptr) << "a scene load ended the video";

    tap_on(video()->skipButton->game_object());
    // Longer than the whole video, so a grant that came when the countdown ran out would show up
    // too.
    seconds(6);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(panel->granted, 0);
    EXPECT_EQ(bridge.objects.size(), 1u);  // never called back
}

TEST_F(DesktopHostTest, ASecondRequestWhileAVideoPlaysIsDropped) {
    AdMander& bridge = install();
    build_game();
    bridge.ShowReward("DoubleRewardCallBack", "UIManager", &panel->game_object(), "");
    RewardVideoOverlay* first = video();
    // The same request again must neither restart the video nor line up behind it: the overlay is
    // the same object, and one close grants once.
    bridge.ShowReward("DoubleRewardCallBack", "UIManager", &panel->game_object(), "");
    EXPECT_EQ(video(), first);
    EXPECT_TRUE(logs.has("already playing"));
    seconds(5.1f);
    // Clicks the button directly, without a pointer event; the frames after it deliver the
    // callback.
    video()->closeButton->click();
    frames(2);
    EXPECT_EQ(panel->granted, 1);
    // Closing the first video must free the host to take another request.
    bridge.ShowReward("DoubleRewardCallBack", "UIManager", &panel->game_object(), "");
    EXPECT_NE(video(), nullptr);  // the next one plays
}

TEST_F(DesktopHostTest, PlatformPrivacyAndAgeTextAreAnsweredFromTheSettingsNextFrame) {
    HostSettings settings;
    settings.channel = "huawei";
    settings.privacy_url = "https://privacy.example.org/pa";
    settings.age_text = "适龄提示: 8+";
    AdMander& bridge = install(settings);
    EXPECT_EQ(AdMander::PAURL, "https://privacy.example.org/pa");
    // Installing already set the address from the settings. It is overwritten here so that the
    // answer to ChangePA can be told apart from that first value.
    AdMander::PAURL = "https://old.example.org/";
    std::vector<std::string> platforms, ages;
    AdMander::platformChangeAction.add([&](const std::string& p) { platforms.push_back(p); });
    AdMander::ageTextAction.add([&](const std::string& t) { ages.push_back(t); });

    bridge.ChangePA();
    bridge.ChangePlatform();
    // This button name doubles as a request for the age text, whereas "GamePause" is just logged.
    bridge.BtnClick("ChangeAgeText");
    bridge.BtnClick("GamePause");
    // The host answers through queued callbacks, so nothing may change before the next step.
    EXPECT_TRUE(platforms.empty());
    EXPECT_EQ(AdMander::PAURL, "https://old.example.org/");
    frames(1);
    EXPECT_EQ(platforms, std::vector<std::string>{"huawei"});
    EXPECT_EQ(AdMander::platformString, "huawei");
    EXPECT_EQ(AdMander::PAURL, "https://privacy.example.org/pa");
    EXPECT_EQ(ages, std::vector<std::string>{"适龄提示: 8+"});
    EXPECT_TRUE(logs.has("host: button 'GamePause' pressed"));
}

TEST_F(DesktopHostTest, CheatRewardsGrantAtOnceWithNoVideo) {
    HostSettings settings;
    settings.cheat_rewards = true;
    AdMander& bridge = install(settings);
    build_game();
    bridge.ShowReward("DoubleRewardCallBack", "UIManager", &panel->game_object(), "");
    // No frame has been stepped since the request: the grant happens inside the ShowReward call
    // itself.
    EXPECT_EQ(panel->granted, 1);
    EXPECT_EQ(video(), nullptr);
    EXPECT_EQ(overlay(), nullptr);
}

}  // namespace
}  // namespace sk
