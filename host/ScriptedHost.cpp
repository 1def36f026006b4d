/*
 * Logs the game's outgoing calls and queues scripted callbacks until they are collected; the two
 * lists are independent, so a recorded call produces no reply.
 */
#include "host/ScriptedHost.h"

#include <algorithm>

namespace sk {

void ScriptedHost::call(std::string_view method, const std::vector<std::string>& args) {
    calls_.push_back({std::string(method), args});
}

void ScriptedHost::take_callbacks(std::vector<HostCallback>& out) {
    // Appends in delivery order after whatever out already holds. The clear that follows keeps the
    // moved-from entries from being handed over again.
    for (auto& c : inbox_) out.push_back(std::move(c));
    inbox_.clear();
}

void ScriptedHost::deliver(std::string method, std::string argument) {
    inbox_.push_back({std::move(method), std::move(argument)});
}

std::vector<HostCall> ScriptedHost::calls_of(std::string_view method) const {
    std::vector<HostCall> out;
    for (const auto& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

std::size_t ScriptedHost::count(std::string_view method) const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const HostCall& c) { return c.method == method; }));
}

}  // namespace sk
