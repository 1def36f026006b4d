#pragma once
// The host when the game runs on a desktop: button reports go to the log, rewarded videos
// are played by a stand-in overlay, and the platform, privacy address and age notice are
// answered from the settings.
#include <memory>
#include <string>

#include "host/CallbackQueue.h"
#include "host/HostSettings.h"
#include "host/RewardVideoOverlay.h"
#include "platform/host.h"
#include "platform/ref.h"

namespace sk {

class Engine;

class DesktopHost final : public Host {
public:
    DesktopHost(Engine& engine, HostSettings settings);

    void call(std::string_view method, const std::vector<std::string>& args) override;
    void take_callbacks(std::vector<HostCallback>& out) override;

    // The object the game named through "GetName"; callbacks go nowhere before it.
    const std::string& callback_target() const { return target_; }
    // The video playing now, if any.
    RewardVideoOverlay* video() const { return video_.get(); }
    const HostSettings& settings() const { return settings_; }

private:
    void show_reward(const std::string& request);
    // Answers in the next frame, between frames, like a real host.
    void answer(std::string method, std::string argument);

    Engine& engine_;
    HostSettings settings_;
    std::string target_;
    std::shared_ptr<CallbackQueue> queue_ = std::make_shared<CallbackQueue>();
    Ref<RewardVideoOverlay> video_;
};

}  // namespace sk
