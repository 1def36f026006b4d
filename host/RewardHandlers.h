#pragma once
// Which component method a watched rewarded video calls, by (handler class, handler method).
// Only the pairs the game asks rewards for can be bound; the panels that own them bind
// themselves (AdMander::register_reward_handler).
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sk {

class Component;
class GameObject;

struct RewardPair {
    std::string_view class_name;
    std::string_view method;
};

struct RewardHandler {
    // The handler class's component on the requesting object, or nullptr.
    std::function<Component*(GameObject&)> find;
    // Grants the reward; `param` is the request's parameter when it had one.
    std::function<void(Component&, const std::optional<std::string>& param)> call;
};

class RewardHandlers {
public:
    // The pairs rewards are granted through: the end-of-day double reward, the gold panel's
    // video, ten gold bars for a video and the three country unlocks.
    static std::span<const RewardPair> known_pairs();
    static bool is_known(std::string_view class_name, std::string_view method);

    // Binds a known pair (a second binding replaces the first). Any other pair is refused
    // and logged.
    bool add(std::string_view class_name, std::string_view method, RewardHandler handler);
    bool remove(std::string_view class_name, std::string_view method);
    const RewardHandler* find(std::string_view class_name, std::string_view method) const;

private:
    struct Entry {
        std::string class_name;
        std::string method;
        RewardHandler handler;
    };
    std::vector<Entry> entries_;
};

}  // namespace sk
