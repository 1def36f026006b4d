#pragma once
// The decimal id by which a reward request names the object that asked for it. It is unique
// for the whole run: an object made later in a reused slot gets a different id.
#include <cstdint>

#include "platform/game_object.h"

namespace sk {

inline std::int64_t instance_id(const GameObject& o) {
    const ObjectHandle h = o.handle();
    return (static_cast<std::int64_t>(h.generation) << 32) | static_cast<std::int64_t>(h.index);
}

}  // namespace sk
