// The bridge is made once for the run; a later copy removes itself but still names itself to
// the host. Button reports and the cheating switch.
#include "host_fixture.h"

namespace sk {
namespace {

using test::HostTest;

class BridgeLifecycle : public HostTest {};

// The first bridge is kept across scene loads and stays the Instance, so a scene that builds its
// own bridge ends up with the original one.
TEST_F(BridgeLifecycle, FirstBridgeLivesOnAndALaterCopyRemovesItselfButReportsItsName) {
    engine->register_scene(0, "MenuScene", [](Engine&) {});
    engine->register_scene(1, "US_Scene", [this](Engine&) { make_bridge("AdManderCopy"); });
    AdMander& first = make_bridge();
    EXPECT_EQ(AdMander::Instance.get(), &first);
    EXPECT_TRUE(first.game_object().keep_across_scenes);

    engine->load_scene(1);
    // Leaves time for the load and for the copy's removal before the scene is searched.
    frames(2);
    EXPECT_EQ(AdMander::Instance.get(), &first);
    EXPECT_EQ(engine->find("AdMander"), &first.game_object());
    EXPECT_EQ(engine->find("AdManderCopy"), nullptr);

    engine->load_scene(0);
    frames(1);
    EXPECT_EQ(AdMander::Instance.get(), &first);

    // The copy is gone by now, yet its GetName call was recorded, after that of the first bridge.
    const auto names = host->calls_of("GetName");
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].args, std::vector<std::string>{"AdMander"});
    EXPECT_EQ(names[1].args, std::vector<std::string>{"AdManderCopy"});
}

TEST_F(BridgeLifecycle, CallbacksReachTheLiveBridgeBetweenFrames) {
    make_bridge();
    std::vector<std::string> heard;
    // The action is static and the listener refers to a local, so it must not be called after the
    // test; the fixture's reset_shared_state drops it.
    AdMander::platformChangeAction.add([&](const std::string& p) { heard.push_back(p); });
    // Delivering just queues the callback. Nothing is heard until the engine steps, which is why
    // the list is still empty on the next line.
    host->deliver("PlatformChangeCallBack", "oppo");
    EXPECT_TRUE(heard.empty());
    frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"oppo"});
    EXPECT_EQ(AdMander::platformString, "oppo");

    // A name the bridge does not know ends in a log line.
    host->deliver("NoSuchCallBack", "x");
    frames(1);
    EXPECT_TRUE(logs.has("unknown host callback NoSuchCallBack"));
}

TEST_F(BridgeLifecycle, ButtonReportsReachTheHostUnlessCheating) {
    AdMander& bridge = make_bridge();
    bridge.BtnClick("GameStart");
    EXPECT_TRUE(logs.has("------点击按钮: GameStart------"));
    ASSERT_EQ(host->count("BtnClick"), 1u);
    EXPECT_EQ(host->calls_of("BtnClick")[0].args, std::vector<std::string>{"GameStart"});

    // Cheating silences the report to the host but not the log, so the count stays at the 1 from
    // GameStart.
    bridge.cheating = true;
    bridge.BtnClick("GamePause");
    EXPECT_TRUE(logs.has("------点击按钮: GamePause------"));
    EXPECT_EQ(host->count("BtnClick"), 1u);
}

TEST_F(BridgeLifecycle, PlatformAndPrivacyRequestsGoToTheHost) {
    AdMander& bridge = make_bridge();
    bridge.cheating = true;  // these two are asked for even so
    bridge.ChangePlatform();
    bridge.ChangePA();
    EXPECT_EQ(host->count("ChangePlatform"), 1u);
    EXPECT_EQ(host->count("ChangePA"), 1u);
    EXPECT_TRUE(logs.has("----切换平台----"));
    EXPECT_TRUE(logs.has("----切换隐私协议----"));
}

TEST_F(BridgeLifecycle, ListenersHearTextsUntilRemoved) {
    make_bridge();
    std::vector<std::string> platforms, ages;
    // add returns a number that remove takes later; it is the sole handle on a listener.
    const int gone = AdMander::platformChangeAction.add([&](const std::string& p) { platforms.push_back("a:" + p); });
    AdMander::platformChangeAction.add([&](const std::string& p) { platforms.push_back("b:" + p); });
    AdMander::ageTextAction.add([&](const std::string& t) { ages.push_back(t); });

    // Both callbacks wait for the same frame and are both handled in it.
    host->deliver("PlatformChangeCallBack", "vivo");
    host->deliver("AgeTextCallBack", "适龄提示");
    frames(1);
    AdMander::platformChangeAction.remove(gone);
    host->deliver("PlatformChangeCallBack", "huawei");
    frames(1);
    // Listeners are called in the order they were added, "a" before "b". After the removal just
    // "b" hears "huawei".
    EXPECT_EQ(platforms, (std::vector<std::string>{"a:vivo", "b:vivo", "b:huawei"}));
    EXPECT_EQ(ages, std::vector<std::string>{"适龄提示"});
    EXPECT_TRUE(logs.has("----切换平台至：huawei----"));
}

// The shared fields are static and would carry over from one test to the next. The bridge object
// still exists in the engine when the reset runs, and Instance must be empty even so.
TEST_F(BridgeLifecycle, SharedFieldsStartOverAfterAReset) {
    make_bridge();
    AdMander::showAge = false;
    AdMander::platformString = "oppo";
    AdMander::PAURL = "https://elsewhere.example.org/";
    AdMander::platformChangeAction.add([](const std::string&) {});
    reset_shared_state();
    EXPECT_FALSE(AdMander::Instance);
    EXPECT_TRUE(AdMander::showAge);
    EXPECT_EQ(AdMander::platformString, "");
    EXPECT_EQ(AdMander::PAURL, kDefaultPrivacyUrl);
    EXPECT_TRUE(AdMander::platformChangeAction.empty());
}

}  // namespace
}  // namespace sk
