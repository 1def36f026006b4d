#include "core/progress/ScrambledCounter.h"

#include <spdlog/spdlog.h>

#include <array>
#include <charconv>
#include <string>

#include "core/progress/EncryptionHandler64.h"

namespace sk {

std::int32_t get_counter(const PrefStore& store, std::string_view key) {
    // Keeping the low 32 bits is the counter's stored width (C++20 conversion is modular).
    return static_cast<std::int32_t>(EncryptionHandler64::Decrypt(store.view_string(key)));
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

}  // namespace sk
