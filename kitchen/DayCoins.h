#pragma once
// Taking coins off the day's earnings when food is thrown away.
#include <cstdint>

namespace sk {

class Component;

// Lowers the HUD's `totalCoins` by `amount` and shows the result in `coinsText`; the total never
// stays below 0. Returns the new total (0 without a HUD).
std::int32_t TakeDayCoins(std::int32_t amount);

// Food thrown away: plays the dustbin sound and takes `amount` off the day's coins. The penalty
// ("-amount") floats over the dustbin for a second when some coins are left after it; `item`
// schedules its "Deactivedustbin" to hide it.
void ChargeForDustbin(Component& item, std::int32_t amount);

// Hides the dustbin's penalty text and puts it back where it started (each item's "Deactivedustbin").
void HideDustbinPenalty();

}  // namespace sk
