#pragma once
// The in-memory copy of the store that every read is served from.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/text_hash.h"

namespace sk::store_detail {

// An int and a text are different kinds of value even when they spell the same number.
using StoredValue = std::variant<std::int32_t, std::string>;

// Reads by string_view never build a string.
using StoreValues = std::unordered_map<std::string, StoredValue, TextHash, std::equal_to<>>;

}  // namespace sk::store_detail
