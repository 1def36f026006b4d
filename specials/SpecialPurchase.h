#pragma once
// Paying for special items inside a level, with the stored totals: gold bars ("Golds") and coins
// ("TotalScore"). A purchase either takes the whole price or nothing, so a stored total never goes
// below 0, whatever the price or a damaged total reads.
#include <cstdint>
#include <string_view>

namespace sk {

class Engine;

inline constexpr std::string_view kBellKey = "Bell";
inline constexpr std::string_view kWhistleKey = "Whistle";
inline constexpr std::string_view kRadioKey = "Radio";
inline constexpr std::string_view kHandcuffKey = "Handcuff";
inline constexpr std::string_view kCupcakeKey = "Cupcake";
inline constexpr std::string_view kBellTrialKey = "try";

// Takes `price` gold bars and returns true, or takes nothing and returns false.
bool spend_golds(Engine& e, std::int32_t price);
// The same with coins.
bool spend_coins(Engine& e, std::int32_t price);

// Whether the stored totals would pay `price` now (nothing is taken).
bool can_pay_golds(Engine& e, std::int32_t price);
bool can_pay_coins(Engine& e, std::int32_t price);

// The HUD's gold label shows the stored gold bars again (when there is a HUD).
void show_golds_in_hud(Engine& e);

// One-time items are owned when their key exists; they are written 1.
bool owns_item(Engine& e, std::string_view key);
void store_owned(Engine& e, std::string_view key);

// One more pair of handcuffs, counted from the stored number (the shared count follows it).
// Returns the new number.
std::int32_t add_handcuff(Engine& e);
// The cupcakes become `count` (a refill, not an addition); the shared count follows.
void refill_cupcakes(Engine& e, std::int32_t count);

}  // namespace sk
