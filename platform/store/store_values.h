#pragma once
// The in-memory copy of the store that every read is served from.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace sk::store_detail {

// An int and a text are different kinds of value even when they spell the same number.
using StoredValue = std::variant<std::int32_t, std::string>;

// Hashes std::string and std::string_view alike, so reads by string_view never build a string.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

using StoreValues = std::unordered_map<std::string, StoredValue, KeyHash, std::equal_to<>>;

}  // namespace sk::store_detail
