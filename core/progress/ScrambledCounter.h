#pragma once
// Reading and writing a non-negative counter (coins, gold bars, owned items, equipment levels,
// progress per country) that the store keeps scrambled.
#include <cstdint>
#include <string_view>

#include "platform/random.h"
#include "platform/store/pref_store.h"

namespace sk {

// The counter under `key`: the unscrambled number held to 0 .. 2^31 - 1; 0 when missing or
// unreadable.
std::int32_t get_counter(const PrefStore& store, std::string_view key);

// Stores `value` scrambled under `key`. Counters are never negative: a negative value would
// come back as a large unrelated number (its sign is lost in the scrambled form), so it is
// stored as 0.
void set_counter(PrefStore& store, std::string_view key, std::int32_t value, Random& random);

// Adds `amount` (negative to take away) to the counter under `key` and stores it; the sum holds
// at 0 and at 2^31 - 1, so a counter at its largest takes a reward without wrapping. Returns the
// stored value.
std::int32_t add_to_counter(PrefStore& store, std::string_view key, std::int32_t amount, Random& random);

}  // namespace sk
