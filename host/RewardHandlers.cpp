/*
 * Maps a (class, method) name pair to the callbacks that find a component and grant its reward. A
 * fixed table decides what may be bound: add checks every pair against it, so entries_ holds no
 * other pair and find needs no check of its own. Lookups compare both names, since
 * EnvironmentPanel appears with several methods.
 */
#include "host/RewardHandlers.h"

#include <algorithm>

#include <spdlog/spdlog.h>

namespace sk {

namespace {

constexpr RewardPair kKnownPairs[] = {
    {"UIManager", "DoubleRewardCallBack"},     {"GoldPanel", "GetcoinsCallback"},
    {"InAppManager", "Buy10GoldBarsCallBack"}, {"EnvironmentPanel", "AustraliaLevelLock"},
    {"EnvironmentPanel", "ItalyLevelLock"},    {"EnvironmentPanel", "ChinaLevelLock"},
    // The in-level offers to a player short of gold bars or coins.
    {"EarnGold", "EarnGoldCallBack"},          {"EarnCoin", "EarnCoinCallBack"},
};

}  // namespace

std::span<const RewardPair> RewardHandlers::known_pairs() { return kKnownPairs; }

bool RewardHandlers::is_known(std::string_view class_name, std::string_view method) {
    return std::any_of(std::begin(kKnownPairs), std::end(kKnownPairs),
                       [&](const RewardPair& p) { return p.class_name == class_name && p.method == method; });
}

bool RewardHandlers::add(std::string_view class_name, std::string_view method, RewardHandler handler) {
    if (!is_known(class_name, method)) {
        spdlog::error("reward handler {}.{} refused: no reward is granted through it", class_name, method);
        return false;
    }
    // Calling an empty std::function throws, so both callbacks must be set before a binding is
    // stored.
    if (!handler.find || !handler.call) {
        spdlog::error("reward handler {}.{} refused: it is empty", class_name, method);
        return false;
    }
    // Replacing in place keeps at most one entry for a pair, which lets find stop at its first
    // match.
    for (auto& e : entries_)
        if (e.class_name == class_name && e.method == method) {
            e.handler = std::move(handler);
            return true;
        }
    entries_.push_back({std::string(class_name), std::string(method), std::move(handler)});
    return true;
}

bool RewardHandlers::remove(std::string_view class_name, std::string_view method) {
    return std::erase_if(entries_, [&](const Entry& e) { return e.class_name == class_name && e.method == method; }) >
           0;
}

// The result points into entries_, so it must not be kept across a later add or remove, which can
// move or erase the entry.
const RewardHandler* RewardHandlers::find(std::string_view class_name, std::string_view method) const {
    for (const auto& e : entries_)
        if (e.class_name == class_name && e.method == method) return &e.handler;
    return nullptr;
}

}  // namespace sk
