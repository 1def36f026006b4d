#pragma once
// Taking coins off the day's earnings when food is thrown away.
#include <cstdint>

namespace sk {

class Component;

// Lowers the HUD's `totalCoins` by `amount` and shows the result in `coinsText`; the total never
// stays below 0. Returns the new total (0 without a HUD).
std::int32_t TakeDayCoins(std::int32_t amount);

// Food thrown away: plays the dustbin sound, takes `amount` off the day's coins and shows over the
// dustbin what was taken, also when it was nothing because no coins were left. Returns what was
// taken. (`item` is the thrown item.)
std::int32_t ChargeForDustbin(Component& item, std::int32_t amount);

// An item that would cost `price` to throw away is held over the dustbin: the dustbin shows what
// it would take now. `EndDustbinPreview` when it leaves the dustbin.
void PreviewDustbinCharge(std::int32_t price);
void EndDustbinPreview();

// Hides the dustbin's penalty text and puts it back where it started (each item's "Deactivedustbin").
void HideDustbinPenalty();

}  // namespace sk
