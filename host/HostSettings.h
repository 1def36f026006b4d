#pragma once
// What the desktop host answers when the game asks about its distribution channel, its
// privacy agreement and the age notice, and whether rewards are granted without a video.
// The program fills it from its command line.
#include <string>

namespace sk {

// The privacy agreement opened until the host names another one.
inline constexpr const char* kDefaultPrivacyUrl = "https://stallkeeper.example.org/privacy";

// The age notice shown on stores that ask for one.
inline constexpr const char* kDefaultAgeText =
    "适龄提示\n本游戏适合8周岁以上的玩家。\n游戏中没有暴力内容，画面为卡通风格，"
    "请合理安排游戏时间，注意休息。";

struct HostSettings {
    std::string channel = "desktop";               // the distribution platform reported to the game
    std::string privacy_url = kDefaultPrivacyUrl;  // the privacy-agreement address
    bool cheat_rewards = false;                    // grant rewards at once, without a video or reports
    std::string age_text = kDefaultAgeText;        // the age-notice text
};

}  // namespace sk
