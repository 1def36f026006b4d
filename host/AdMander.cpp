/*
 * Passes the game's requests to the host and routes the host's replies back into the game. A
 * reward request is noted in `objects` before its text goes out; the reply enters through deliver,
 * is parsed and matched against that note, and only then reaches the handler registered for its
 * class and method. Platform and age replies go to shared listener lists, while a privacy address
 * is just stored until PA opens it. The live bridge and these lists are static, so panels reach
 * them without holding a bridge of their own.
 */
#include "host/AdMander.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "host/ObjectId.h"
#include "host/RewardRequest.h"
#include "host/WebAddress.h"
#include "platform/engine.h"

namespace sk {

void AdMander::awake() {
    GameObject& self = game_object();
    if (!Instance) {
        Instance = this;
        if (self.parent())
            spdlog::warn("host bridge '{}' is not a root object: it will not outlive its scene", self.name);
        self.keep_across_scenes = true;
        // The handler is a static function that looks up Instance at each call, so the engine
        // holds no pointer to this object.
        engine().host_callback_handler = &AdMander::deliver;
    } else {
        // The object must stay readable until awake returns, since its name is still sent below.
        engine().destroy(self);
    }
    // Both the live bridge and a removed copy tell the host where callbacks go.
    call_host("GetName", {self.name});
}

void AdMander::call_host(std::string_view method, std::vector<std::string> args) { engine().host().call(method, args); }

void AdMander::BtnClick(std::string_view ADname) {
    spdlog::debug("------点击按钮: {}------", ADname);
    if (cheating) return;
    call_host("BtnClick", {std::string(ADname)});
}

// Both refusals come before `objects` is touched, so a bad request leaves the target's earlier one
// waiting.
void AdMander::ShowReward(std::string_view functionName, std::string_view className, GameObject* target,
                          std::string_view param) {
    spdlog::debug("----观看奖励视频----");
    if (!target) {
        spdlog::warn("----观看奖励视频: 没有请求对象 ({}.{})----", className, functionName);
        return;
    }
    // The host hands the text back split at commas; a parameter holding one would come back cut.
    if (param.find(',') != std::string_view::npos) {
        spdlog::warn("----观看奖励视频: 参数 '{}' 含有逗号, 无法传回 ({}.{})----", param, className, functionName);
        return;
    }
    // Dropping the target's earlier entry keeps one request per object, so RewardCallBack can
    // search by object alone.
    std::erase_if(objects, [&](const PendingReward& p) { return !p.object || p.object.get() == target; });
    PendingReward pending{Ref<GameObject>(target), std::string(functionName), std::string(className), std::nullopt};
    // An empty parameter is stored as no value, which keeps "none given" distinct when the reply's
    // parameter is compared.
    if (!param.empty()) pending.param = std::string(param);
    objects.push_back(std::move(pending));
    // The id joins generation and index: generation 2 with index 5 gives 2 * 4294967296 + 5 =
    // 8589934597.
    const std::string request = reward_request_text(instance_id(*target), functionName, className, param);
    if (!cheating) {
        call_host("ShowReward", {request});
        return;
    }
    // With cheating on, the reply takes the normal path inside this call, so the entry must
    // already be in `objects` and the handler runs before ShowReward returns.
    RewardCallBack(request);
}

// Grants a reward in stages: parse the text, find the waiting entry by object id, compare the rest
// of the request, then find the component. A failure at any stage logs and returns with the
// matching entry still waiting.
void AdMander::RewardCallBack(const std::string& objectName) {
    const ParsedRewardText parsed = parse_reward_text(objectName);
    const RewardRequest& r = parsed.request;
    if (parsed.problem != RewardTextProblem::None) {
        spdlog::warn("----视频奖励回调内容无效, 对象: {} (\"{}\")----", r.object_id, objectName);
        return;
    }
    spdlog::debug("----视频奖励回调{}----", r.method);

    const auto id = parse_object_id(r.object_id);
    // Objects destroyed while their video played can never be called back: drop them here.
    std::erase_if(objects, [](const PendingReward& p) { return !p.object; });
    // An id that did not parse takes the same way out as an unknown object.
    const auto asked = !id ? objects.end() : std::find_if(objects.begin(), objects.end(), [&](const PendingReward& p) {
        return instance_id(*p.object) == *id;
    });
    if (asked == objects.end()) {
        spdlog::warn("----视频奖励回调未找到对象: {} ({}.{})----", r.object_id, r.class_name, r.method);
        return;
    }
    // A callback grants only what its object asked for: a text naming another handler or
    // parameter (another country's unlock, a bigger coin amount) is no answer to it.
    if (asked->method != r.method || asked->class_name != r.class_name || asked->param != r.param) {
        spdlog::warn("----视频奖励回调与请求不符, 未发放奖励: \"{}\"----", objectName);
        return;
    }
    GameObject* target = asked->object.get();
    const RewardHandler* handler = reward_handlers().find(r.class_name, r.method);
    Component* component = handler ? handler->find(*target) : nullptr;
    if (!component) {
        spdlog::warn("----视频奖励回调未找到对象: {} ({}.{})----", r.object_id, r.class_name, r.method);
        return;
    }
    // The entry goes before the handler runs: a repeated reply then finds nothing to grant, and a
    // handler that calls ShowReward may change `objects` freely. The parameter passed on comes
    // from the parsed text, not from the erased entry.
    objects.erase(asked);
    handler->call(*component, r.param);
}

void AdMander::ChangePlatform() {
    spdlog::debug("----切换平台----");
    call_host("ChangePlatform", {});
}

void AdMander::PlatformChangeCallBack(const std::string& platform) {
    spdlog::debug("----切换平台至：{}----", platform);
    // Stored before the listeners run, because PlatformButtons reads platformString while handling
    // this very call.
    platformString = platform;
    platformChangeAction.call(platform);
}

void AdMander::ChangePA() {
    spdlog::debug("----切换隐私协议----");
    call_host("ChangePA", {});
}

void AdMander::PAChangeCallBack(const std::string& url) { PAURL = url; }

void AdMander::AgeTextCallBack(const std::string& text) { ageTextAction.call(text); }

// The address is checked here, at the time of opening, because PAChangeCallBack stores whatever
// the host sends. An empty openUrl makes this do nothing.
void AdMander::PA() {
    if (!is_web_address(PAURL)) {
        spdlog::warn("----隐私协议地址无效, 不打开: '{}'----", PAURL);
        return;
    }
    if (openUrl) openUrl(PAURL);
}

void AdMander::deliver(const HostCallback& callback) {
    AdMander* bridge = Instance.get();
    if (!bridge) {
        spdlog::warn("host callback {} arrived with no bridge to take it", callback.method);
        return;
    }
    const std::string& arg = callback.argument;
    if (callback.method == "RewardCallBack")
        bridge->RewardCallBack(arg);
    else if (callback.method == "PlatformChangeCallBack")
        bridge->PlatformChangeCallBack(arg);
    else if (callback.method == "PAChangeCallBack")
        bridge->PAChangeCallBack(arg);
    else if (callback.method == "AgeTextCallBack")
        bridge->AgeTextCallBack(arg);
    else
        spdlog::warn("unknown host callback {}(\"{}\")", callback.method, arg);
}

RewardHandlers& AdMander::reward_handlers() {
    static RewardHandlers table;  // built on first use, so panels may bind from anywhere at start
    return table;
}

bool AdMander::register_reward_handler(std::string_view className, std::string_view method, RewardHandler handler) {
    return reward_handlers().add(className, method, std::move(handler));
}

bool AdMander::remove_reward_handler(std::string_view className, std::string_view method) {
    return reward_handlers().remove(className, method);
}

// Reached from the handler wrappers after the request was erased, so the player has to ask again
// to get a reward.
void AdMander::log_parameter_mismatch(std::string_view className, std::string_view method, bool had_param) {
    if (had_param)
        spdlog::warn("----视频奖励回调{}: {} 不接受参数, 未发放奖励----", method, className);
    else
        spdlog::warn("----视频奖励回调{}: {} 需要一个参数, 未发放奖励----", method, className);
}

// Clearing Instance lets the next bridge to awake become the live one. The reward handler table is
// left as it is.
void AdMander::reset_shared() {
    Instance.reset();
    showAge = true;
    platformString.clear();
    platformChangeAction.clear();
    PAURL = kDefaultPrivacyUrl;
    ageTextAction.clear();
}

}  // namespace sk
