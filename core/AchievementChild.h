#pragma once
// An achievement row of the achievements panel. Only the shared count of reached rewards that
// are not yet claimed lives here for now; the rows themselves come with the panel.
#include <cstdint>

#include "platform/component.h"

namespace sk {

class AchievementChild : public Component {
public:
    // The in-memory copy of the stored "claimvalue".
    static inline std::int32_t check_claim = 0;

    static void reset_shared() { check_claim = 0; }
};

}  // namespace sk
