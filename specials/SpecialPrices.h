#pragma once
// What each special item costs: the offers during a day and the special-items shop between days
// ask the same.
#include <cstdint>

namespace sk::special_prices {

inline constexpr std::int32_t kBellGold = 30;
inline constexpr std::int32_t kWhistleGold = 20;
inline constexpr std::int32_t kRadioGold = 20;
inline constexpr std::int32_t kHandcuffCoins = 1000;  // one pair
inline constexpr std::int32_t kCupcakeCoins = 250;    // the stock refilled to three

}  // namespace sk::special_prices
