#pragma once
// The cupcakes and handcuffs the player holds, read from the store when the menu opens and spent
// on the stand and by the thief. The menu's shops, the stand and the level core share these.
#include <cstdint>

namespace sk {

struct SpecialItemCounts {
    static inline std::int32_t cupcakeNo = 0;
    static inline std::int32_t handcuffNo = 0;

    static void reset_shared() {
        cupcakeNo = 0;
        handcuffNo = 0;
    }
};

}  // namespace sk
