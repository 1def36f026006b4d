// Rewarded videos: the request text, pending requesters, the callback calling the handler
// by class and method, and every way a callback can fail to grant.
#include "host/ObjectId.h"
#include "host/RewardHandlers.h"
#include "host_fixture.h"
#include "reward_panels.h"

namespace sk {
namespace {

using test::CoinsPanel;
using test::DoubleRewardPanel;

class RewardCallback : public test::HostTest {
protected:
    // The bridge is a reference and has to be bound here; the base fixture has already made the
    // engine by this point. Both panels sit on one object, so they share an id, and a callback
    // tells them apart by class and method.
    RewardCallback() : bridge(make_bridge()) {
        GameObject& o = engine->create("GameOverPanel");
        panel = &o.add<DoubleRewardPanel>();
        coins = &o.add<CoinsPanel>();
        id = std::to_string(instance_id(o));
    }
    GameObject& requester() { return panel->game_object(); }
    // The text of the last "ShowReward" the host was asked for.
    std::string last_request() const {
        // With no request or no argument this returns empty text, so a test fails on a comparison
        // instead of reading past the end.
        const auto calls = host->calls_of("ShowReward");
        return calls.empty() || calls.back().args.empty() ? std::string() : calls.back().args.front();
    }
    // Steps one frame as well, because a delivered callback is not handled before that.
    void callback(const std::string& text) {
        host->deliver("RewardCallBack", text);
        frames(1);
    }

    test::BoundRewardPanels bound;
    AdMander& bridge;
    DoubleRewardPanel* panel = nullptr;
    CoinsPanel* coins = nullptr;
    std::string id;
};

TEST_F(RewardCallback, EmptyParameterMakesThreeFieldsAndCallsTheHandlerWithNoArgument) {
    bridge.ShowReward("DoubleRewardCallBack", "UIManager", &requester(), "");
    EXPECT_TRUE(logs.has("----观看奖励视频----"));
    // The fields are id, method and class. An empty parameter adds no fourth field and no trailing
    // comma.
    EXPECT_EQ(last_request(), id + ",DoubleRewardCallBack,UIManager");
    ASSERT_EQ(bridge.objects.size(), 1u);
    EXPECT_EQ(panel->granted, 0);  // not before the host calls back

    // The host is expected to send the request text back unchanged, so tests play its part by
    // returning it.
    callback(last_request());
    EXPECT_EQ(panel->granted, 1);
    EXPECT_TRUE(bridge.objects.empty());
    EXPECT_TRUE(logs.has("----视频奖励回调DoubleRewardCallBack----"));
}

TEST_F(RewardCallback, AParameterTravelsAsTheFourthField) {
    bridge.ShowReward("GetcoinsCallback", "GoldPanel", &requester(), "200");
    EXPECT_EQ(last_request(), id + ",GetcoinsCallback,GoldPanel,200");
    // The parameter reaches the handler as text, "200", not as a number.
    callback(last_request());
    EXPECT_EQ(coins->granted, std::vector<std::string>{"200"});
}

TEST_F(RewardCallback, HandlerAndRequestMustAgreeOnTheParameter) {
    // A no-argument handler asked with a parameter, and a one-argument handler asked with none.
    bridge.ShowReward("DoubleRewardCallBack", "UIManager", &requester(), "extra");
    // The callback matches its request here, so the check on the request lets it through. What
    // stops it is the handler itself: one message says it takes no parameter, the other that it
    // needs one.
    callback(last_request());
    bridge.ShowReward("GetcoinsCallback", "GoldPanel", &requester(), "");
    callback(last_request());
    EXPECT_EQ(panel->granted, 0);
    EXPECT_TRUE(coins->granted.empty());
    EXPECT_TRUE(logs.has("不接受参数"));
    EXPECT_TRUE(logs.has("需要一个参数"));
}

// Pending requesters are kept per object, so asking twice leaves one entry. The first callback
// uses it up, and the same text sent again finds nobody waiting.
TEST_F(RewardCallback, TwoRequestsFromOneObjectWaitAsOneAndGrantOnce) {
    bridge.ShowReward("DoubleRewardCallBack", "UIManager", &requester(), "");
    bridge.ShowReward("DoubleRewardCallBack", "UIManager", &requester(), "");
    EXPECT_EQ(bridge.objects.size(), 1u);
    const std::string text = last_request();
    callback(text);
    EXPECT_EQ(panel->granted, 1);
    EXPECT_TRUE(bridge.objects.empty());

    logs.clear();
    callback(text);
    EXPECT_EQ(panel->granted, 1);
    EXPECT_TRUE(logs.has("未找到对象: " + id));
}

// The grant is made inside the call: no frame is stepped, nothing is left pending and the host
// sees no request.
TEST_F(RewardCallback, CheatingGrantsAtOnceAndAsksTheHostNothing) {
    bridge.cheating = true;
    bridge.ShowReward("DoubleRewardCallBack", "UIManager", &requester(), "");
    EXPECT_EQ(panel->granted, 1);
    EXPECT_TRUE(bridge.objects.empty());
    EXPECT_EQ(host->count("ShowReward"), 0u);
}

TEST_F(RewardCallback, BadCallbacksGrantNothingAndNameTheId) {
    struct Case {
        std::string text;
        std::string logged;  // what the log must say
    };
    // The text must have three or four fields, so two and five are both invalid. The id has to
    // match as a whole: with id 12, neither "x12" nor "120" will do. After that the method, class
    // and parameter must equal those asked for, so GetcoinsCallback is turned down although the
    // object has that panel.
    const std::vector<Case> cases = {
        {"", "内容无效"},
        {id, "内容无效, 对象: " + id},
        {id + ",DoubleRewardCallBack", "内容无效, 对象: " + id},
        {id + ",DoubleRewardCallBack,UIManager,a,b", "内容无效, 对象: " + id},
        {"x" + id + ",DoubleRewardCallBack,UIManager", "未找到对象: x" + id},
        {id + "0,DoubleRewardCallBack,UIManager", "未找到对象: " + id + "0"},
        {"-1,DoubleRewardCallBack,UIManager", "未找到对象: -1"},
        // The object asked, but for something else: another handler, class or parameter.
        {id + ",NoSuchMethod,UIManager", "与请求不符"},
        {id + ",DoubleRewardCallBack,NoSuchClass", "与请求不符"},
        {id + ",Buy10GoldBarsCallBack,InAppManager", "与请求不符"},
        {id + ",GetcoinsCallback,GoldPanel,200", "与请求不符"},
        {id + ",DoubleRewardCallBack,UIManager,200", "与请求不符"},
    };
    // One request serves every row. A bad callback must leave it pending, otherwise the rows after
    // it would report a missing object and not their own fault.
    bridge.ShowReward("DoubleRewardCallBack", "UIManager", &requester(), "");
    for (const auto& c : cases) {
        // Empties the log so that a message from an earlier row cannot satisfy this one.
        logs.clear();
        callback(c.text);
        EXPECT_TRUE(logs.has(c.logged)) << "'" << c.text << "' logged: " << logs.all();
        EXPECT_EQ(bridge.objects.size(), 1u) << "the requester still waits: " << c.text;
    }
    EXPECT_EQ(panel->granted, 0);
    EXPECT_TRUE(coins->granted.empty());

    callback(last_request());  // the good one still works afterwards
    EXPECT_EQ(panel->granted, 1);
}

TEST_F(RewardCallback, ARequesterDestroyedMeanwhileIsNotFound) {
    bridge.ShowReward("DoubleRewardCallBack", "UIManager", &requester(), "");
    const std::string text = last_request();
    engine->destroy(requester());
    // Lets the destruction take effect before the newcomer is created.
    frames(1);
    // Something new may take the freed slot; it must not be mistaken for the requester.
    GameObject& newcomer = engine->create("NewPanel");
    // The newcomer gets the same kind of panel, so if the old id were taken for it, the mistake
    // would show as a grant.
    newcomer.add<DoubleRewardPanel>();
    callback(text);
    EXPECT_EQ(newcomer.get<DoubleRewardPanel>()->granted, 0);
    EXPECT_TRUE(logs.has("未找到对象: " + id));
}

TEST_F(RewardCallback, RequestsThatCannotComeBackWholeAreRefused) {
    // The comma in the parameter would split it: id, method, class, 1 and 2 make five fields, one
    // more than a callback may have. The second request has no object and therefore no id to send.
    // Both are turned down before the host is asked or anything is left pending.
    bridge.ShowReward("GetcoinsCallback", "GoldPanel", &requester(), "1,2");
    bridge.ShowReward("DoubleRewardCallBack", "UIManager", nullptr, "");
    EXPECT_EQ(host->count("ShowReward"), 0u);
    EXPECT_TRUE(bridge.objects.empty());
}

TEST(RewardHandlerTable, OnlyTheRewardTablesPairsCanBeBound) {
    EXPECT_EQ(RewardHandlers::known_pairs().size(), 8u);  // the six of the host's table and the two earn offers
    for (const auto& p : RewardHandlers::known_pairs()) EXPECT_TRUE(RewardHandlers::is_known(p.class_name, p.method));
    RewardHandlers table;
    // A handler is a pair of functions, one that finds the component on the object and one that
    // calls it. Stubs do here, since the table stores and looks up handlers without running them.
    RewardHandler any{[](GameObject&) -> Component* { return nullptr; }, [](Component&, const auto&) {}};
    EXPECT_TRUE(table.add("EnvironmentPanel", "ItalyLevelLock", any));
    EXPECT_FALSE(table.add("EnvironmentPanel", "ItalyLevelUnlock", any));
    EXPECT_FALSE(table.add("UIManager", "GetcoinsCallback", any));  // right names, wrong pair
    // The pair is a valid one, so what gets this refused is a handler with nothing in it.
    EXPECT_FALSE(table.add("GoldPanel", "GetcoinsCallback", RewardHandler{}));
    EXPECT_NE(table.find("EnvironmentPanel", "ItalyLevelLock"), nullptr);
    EXPECT_EQ(table.find("UIManager", "GetcoinsCallback"), nullptr);
    // Removing a pair makes find return null for it again.
    EXPECT_TRUE(table.remove("EnvironmentPanel", "ItalyLevelLock"));
    EXPECT_EQ(table.find("EnvironmentPanel", "ItalyLevelLock"), nullptr);
}

}  // namespace
}  // namespace sk
