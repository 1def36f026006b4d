/*
 * Ties each currency to its key and passes the work to the scrambled counter functions, keeping no
 * copy of a balance here.
 */
#include "core/progress/Currency.h"

#include "core/progress/ScrambledCounter.h"

namespace sk {

std::int32_t golds(const PrefStore& store) { return get_counter(store, golds_key); }
void set_golds(PrefStore& store, std::int32_t value, Random& random) { set_counter(store, golds_key, value, random); }
std::int32_t add_golds(PrefStore& store, std::int32_t amount, Random& random) {
    return add_to_counter(store, golds_key, amount, random);
}

std::int32_t totalscore(const PrefStore& store) { return get_counter(store, totalscore_key); }
void set_totalscore(PrefStore& store, std::int32_t value, Random& random) {
    set_counter(store, totalscore_key, value, random);
}
// With 30 coins stored, an amount of -50 stores and returns 0, so the result alone does not tell
// whether a price was covered.
std::int32_t add_totalscore(PrefStore& store, std::int32_t amount, Random& random) {
    return add_to_counter(store, totalscore_key, amount, random);
}

}  // namespace sk
