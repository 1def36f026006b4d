#pragma once
// A host for tests and automation: it answers nothing by itself, records every call the
// game makes, and delivers whatever callback the script sends, at the next frame.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace sk {

struct HostCall {
    std::string method;
    std::vector<std::string> args;
};

class ScriptedHost final : public Host {
public:
    void call(std::string_view method, const std::vector<std::string>& args) override;
    void take_callbacks(std::vector<HostCallback>& out) override;

    // Queued for the engine's next host phase.
    void deliver(std::string method, std::string argument);

    const std::vector<HostCall>& calls() const { return calls_; }
    // The calls of one method, in order.
    std::vector<HostCall> calls_of(std::string_view method) const;
    std::size_t count(std::string_view method) const;
    void clear_calls() { calls_.clear(); }
    std::size_t waiting() const { return inbox_.size(); }

private:
    std::vector<HostCall> calls_;
    std::vector<HostCallback> inbox_;
};

}  // namespace sk
