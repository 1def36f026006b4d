#pragma once
// Handles to objects that can die: a slot index plus the slot's generation when the handle
// was taken. A handle to a destroyed object never resolves again, even if its slot (or its
// address) is reused.
#include <cstdint>

namespace sk {

struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: no object
    constexpr bool operator==(const ObjectHandle&) const = default;
    constexpr explicit operator bool() const { return generation != 0; }
};

}  // namespace sk
