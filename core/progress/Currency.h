#pragma once
// The player's two currencies, kept as scrambled counters: gold bars ("Golds") and coins
// ("TotalScore"). `MenuManager::golds` and `MenuManager::totalscore` forward here.
#include <cstdint>
#include <string_view>

#include "platform/random.h"
#include "platform/store/pref_store.h"

namespace sk {

inline constexpr std::string_view golds_key = "Golds";
inline constexpr std::string_view totalscore_key = "TotalScore";

std::int32_t golds(const PrefStore& store);
void set_golds(PrefStore& store, std::int32_t value, Random& random);
// Adds to the gold bars, held at 0 .. 2^31 - 1; returns the new balance.
std::int32_t add_golds(PrefStore& store, std::int32_t amount, Random& random);

std::int32_t totalscore(const PrefStore& store);
void set_totalscore(PrefStore& store, std::int32_t value, Random& random);
// Adds to the coins, held at 0 .. 2^31 - 1; returns the new balance.
std::int32_t add_totalscore(PrefStore& store, std::int32_t amount, Random& random);

}  // namespace sk
