#pragma once
// The row of grills of a stand that grills (hot dogs, burgers), as its controller keeps it: one
// grill of two places per equipment level, the padlocks over the others, the item cooking on each
// place, and how many places are filled and open.
#include <cstdint>
#include <vector>

#include "kitchen/Availability.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/sprite_renderer.h"

namespace sk {

struct GrillRowParts {
    std::vector<Ref<GameObject>> grills;           // one grill of two places per equipment level
    std::vector<Ref<GameObject>> grillLocks;       // element k covers grill k + 1
    std::vector<Ref<SpriteRenderer>> grillTikkis;  // the sausages or patties, each a MakeTikki
    std::vector<Ref<Availability>> grillPlaces;
    std::int32_t grillsFilledCount = 0, totalGrillsAvailable = 0;
};

}  // namespace sk
