#pragma once
// The host application the game is embedded in: methods called by name with text
// arguments, and callbacks by operation name with one text, delivered between frames.
#include <string>
#include <string_view>
#include <vector>

namespace sk {

struct HostCallback {
    std::string method;  // e.g. "RewardCallBack"
    std::string argument;
};

class Host {
public:
    virtual ~Host() = default;
    // "GetName", "BtnClick", "ShowReward", "ChangePlatform", "ChangePA".
    virtual void call(std::string_view method, const std::vector<std::string>& args) = 0;
    // Moves the callbacks that arrived since the last frame into `out`.
    virtual void take_callbacks(std::vector<HostCallback>& out) = 0;
};

// A host that answers nothing (used until the game installs its own).
class NullHost final : public Host {
public:
    void call(std::string_view, const std::vector<std::string>&) override {}
    void take_callbacks(std::vector<HostCallback>&) override {}
};

}  // namespace sk
