#pragma once
// Hashes std::string and std::string_view alike, so that a map keyed by strings can be searched
// with a string_view without building a string (and without a heap allocation).
#include <cstddef>
#include <functional>
#include <string_view>

namespace sk {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

}  // namespace sk
