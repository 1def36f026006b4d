#pragma once
// Taking coins off the day's earnings when food is thrown away.
#include <cstdint>

namespace sk {

// Lowers the HUD's `totalCoins` by `amount` and shows the result in `coinsText`; the total never
// stays below 0. Returns the new total (0 without a HUD).
std::int32_t TakeDayCoins(std::int32_t amount);

}  // namespace sk
