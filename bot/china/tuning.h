#pragma once
// The China bot's judgement in numbers, learned by playing the noodle stand.
namespace sk::china_tuning {

inline constexpr double kBurnsAfter = 18;     // seconds a full pan may cook
inline constexpr double kHurryBefore = 3;     // ladle a done pan out this long before it burns
inline constexpr int kStopCookingAt = 9;      // seconds left: no new pans or pots
inline constexpr int kStopPuttingOutAt = 5;   // seconds left: no new plates or bowls
inline constexpr int kCoinsFirstAt = 6;       // seconds left: coins before anything else
inline constexpr float kUrgentPatience = 0.55f;
inline constexpr float kCupcakePatience = 0.22f;
inline constexpr int kSparePortions = 1;      // servings cooked beyond what the counter asks for
inline constexpr double kQuietAfterRefusal = 1.5;
inline constexpr double kQuietAfterSpecial = 3;
inline constexpr double kReadBubbleSeconds = 0.7;
inline constexpr int kBellFrom = 119, kBellUntil = 15;

}  // namespace sk::china_tuning
