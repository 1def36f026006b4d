#include "host/DesktopHost.h"

#include <spdlog/spdlog.h>

#include "platform/engine.h"

namespace sk {

DesktopHost::DesktopHost(Engine& engine, HostSettings settings) : engine_(engine), settings_(std::move(settings)) {}

void DesktopHost::call(std::string_view method, const std::vector<std::string>& args) {
    const std::string arg = args.empty() ? std::string() : args.front();
    if (method == "GetName") {
        target_ = arg;
        spdlog::debug("host: callbacks go to '{}'", target_);
    } else if (method == "BtnClick") {
        spdlog::debug("host: button '{}' pressed", arg);
        // The age notice has no method of its own: the game asks for it with this button name.
        if (arg == "ChangeAgeText") answer("AgeTextCallBack", settings_.age_text);
    } else if (method == "ShowReward") {
        show_reward(arg);
    } else if (method == "ChangePlatform") {
        answer("PlatformChangeCallBack", settings_.channel);
    } else if (method == "ChangePA") {
        answer("PAChangeCallBack", settings_.privacy_url);
    } else {
        spdlog::warn("host: no method '{}'", method);
    }
}

// Only earlier frames qualify: a reply queued in frame 10 is handed over once the frame number
// reaches 11.
void DesktopHost::take_callbacks(std::vector<HostCallback>& out) { queue_->take_before(engine_.time().frame, out); }

void DesktopHost::answer(std::string method, std::string argument) {
    if (target_.empty()) {
        spdlog::warn("host: no object named for callbacks, {} dropped", method);
        return;
    }
    queue_->push({std::move(method), std::move(argument)}, engine_.time().frame);
}

void DesktopHost::show_reward(const std::string& request) {
    if (target_.empty()) {
        spdlog::warn("host: no object named for callbacks, request '{}' dropped", request);
        return;
    }
    // An overlay already marked destroyed does not block the next video.
    if (video_ && !video_->game_object().destroyed()) {
        spdlog::warn("host: a rewarded video is already playing, request '{}' dropped", request);
        return;
    }
    GameObject* overlay = engine_.instantiate(kRewardVideoTemplate, nullptr);
    RewardVideoOverlay* video = overlay ? overlay->get<RewardVideoOverlay>() : nullptr;
    if (!video) {
        spdlog::error("host: no rewarded-video stand-in to play request '{}'", request);
        // A template without the video component is removed again, or it would stay in the scene
        // with nothing to end it.
        if (overlay) engine_.destroy(*overlay);
        return;
    }
    overlay->keep_across_scenes = true;  // the video plays over the game, whatever the game loads
    video_ = video;
    // The host may be replaced while the video plays; the queue then dies with it and the
    // reward goes nowhere.
    std::weak_ptr<CallbackQueue> queue = queue_;
    // The closure can outlive this host, so it captures the engine rather than `this`.
    Engine* engine = &engine_;
    video->on_watched = [queue, engine, request] {
        if (auto q = queue.lock()) q->push({"RewardCallBack", request}, engine->time().frame);
    };
}

}  // namespace sk
