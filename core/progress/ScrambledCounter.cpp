#include "core/progress/ScrambledCounter.h"

#include <spdlog/spdlog.h>

#include <string>

#include "core/progress/EncryptionHandler64.h"

namespace sk {

std::int32_t get_counter(const PrefStore& store, std::string_view key) {
    // Keeping the low 32 bits is the counter's stored width (C++20 conversion is modular).
    return static_cast<std::int32_t>(EncryptionHandler64::Decrypt(store.get_string(key)));
}

void set_counter(PrefStore& store, std::string_view key, std::int32_t value, Random& random) {
    if (value < 0) {
        spdlog::warn("counter '{}' set to {}; counters cannot go below 0, storing 0", key, value);
        value = 0;
    }
    store.set_string(key, EncryptionHandler64::Encrypt(std::to_string(value), random));
}

}  // namespace sk
