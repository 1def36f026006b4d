#pragma once
// Every store key that holds a scrambled counter (the automation dump shows them decoded).
#include <span>
#include <string_view>

namespace sk {

// The fixed names, currencies first, then items, country progress and equipment.
std::span<const std::string_view> scrambled_counter_keys();

// True for the names above and for the Italy fridge's equipment counter, whose name comes
// from its shop tile (it contains "ItalyFridge" and ends in "Upgrade").
bool is_scrambled_counter_key(std::string_view key);

}  // namespace sk
