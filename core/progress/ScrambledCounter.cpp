#include "core/progress/ScrambledCounter.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string>

#include "core/progress/EncryptionHandler64.h"

namespace sk {
namespace {

std::int32_t counter_value(std::int64_t decoded) {
    // A scrambled text can stand for any 64-bit number; cutting it to 32 bits would turn a
    // large one into a negative or unrelated count, so it holds at the ends of the range.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(decoded, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::int32_t get_counter(const PrefStore& store, std::string_view key) {
    return counter_value(EncryptionHandler64::Decrypt(store.view_string(key)));
}

void set_counter(PrefStore& store, std::string_view key, std::int32_t value, Random& random) {
    if (value < 0) {
        spdlog::warn("counter '{}' set to {}; counters cannot go below 0, storing 0", key, value);
        value = 0;
    }
    // One text reused for every write keeps a coin or gold-bar change free of allocation.
    static std::string scrambled;
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    EncryptionHandler64::Encrypt(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())), random,
                                 scrambled);
    store.set_string(key, scrambled);
}

std::int32_t add_to_counter(PrefStore& store, std::string_view key, std::int32_t amount, Random& random) {
    const std::int32_t sum = counter_value(std::int64_t{get_counter(store, key)} + amount);
    set_counter(store, key, sum, random);
    return sum;
}

}  // namespace sk
