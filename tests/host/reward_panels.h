#pragma once
// Stand-ins for the panels that grant rewards, bound under two of the reward table's pairs
// for as long as a test holds a `BoundRewardPanels`.
#include <string>
#include <vector>

#include "host/AdMander.h"
#include "platform/component.h"

namespace sk::test {

class DoubleRewardPanel : public Component {
public:
    int granted = 0;
    void DoubleRewardCallBack() { ++granted; }
};

// Takes the request's parameter.
class CoinsPanel : public Component {
public:
    std::vector<std::string> granted;
    void GetcoinsCallback(const std::string& param) { granted.push_back(param); }
};

struct BoundRewardPanels {
    BoundRewardPanels() {
        EXPECT_TRUE(AdMander::register_reward_handler("UIManager", "DoubleRewardCallBack",
                                                      &DoubleRewardPanel::DoubleRewardCallBack));
        EXPECT_TRUE(AdMander::register_reward_handler("GoldPanel", "GetcoinsCallback", &CoinsPanel::GetcoinsCallback));
    }
    ~BoundRewardPanels() {
        AdMander::remove_reward_handler("UIManager", "DoubleRewardCallBack");
        AdMander::remove_reward_handler("GoldPanel", "GetcoinsCallback");
    }
    BoundRewardPanels(const BoundRewardPanels&) = delete;
    BoundRewardPanels& operator=(const BoundRewardPanels&) = delete;
};

}  // namespace sk::test
