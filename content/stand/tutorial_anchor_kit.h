#pragma once
// What the stands' tutorial anchors have in common: the guide numbers the explanations of the
// whistle, the bell, the cupcake and the radio one after another from a stand's own first number,
// keeps its bubble above the plates, and on the stands with a coke crate points its coke step at a
// bottle's place with the arrow at the crate.
#include <cstdint>

#include "platform/game_object.h"
#include "platform/math.h"
#include "specials/KeepOnScreen.h"
#include "specials/TutorialPanel.h"

namespace sk::stand_tutorial {

inline void number_special_items(TutorialPanel& panel, std::int32_t first) {
    panel.whistlePosNo = first;
    panel.bellPosNo = first + 1;
    panel.cupcakePosNo = first + 2;
    panel.radioPosNo = first + 3;
}

// The bubble's lowest place: its bottom `margin` above `platesTop`, whatever it points at. Returns
// the bubble's keeper, for a stand that adds to it (none when the panel has no bubble).
inline KeepOnScreen* keep_bubble_above(TutorialPanel& panel, float platesTop, float margin) {
    GameObject* bubble = panel.childObject.get();
    KeepOnScreen* keep = bubble ? bubble->get<KeepOnScreen>() : nullptr;
    if (keep) keep->lowestY = platesTop + keep->halfSize.y + margin;
    return keep;
}

// The coke step points just above the bottle's place `place`, its arrow at the top of the crate.
inline void point_coke_step(TutorialPanel& panel, Vec3 place, Vec3 cratePos, Vec2 crateSize) {
    const Vec3 up{0, 0.1f, 0};
    panel.posCoke = place + Vec3{0, 0.9f, 0};
    const Vec3 crateTop = cratePos + Vec3{0, crateSize.y / 2, 0} + up;
    panel.posArrowOnCoke = crateTop - panel.posCoke;
}

}  // namespace sk::stand_tutorial
