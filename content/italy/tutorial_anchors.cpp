#include "content/italy/tutorial_anchors.h"

#include "content/italy/layout.h"
#include "content/stand/hud.h"
#include "content/stand/hud_parts.h"
#include "content/stand/tutorial_anchor_kit.h"
#include "platform/game_object.h"
#include "specials/KeepOnScreen.h"
#include "specials/TutorialPanel.h"

namespace sk {

namespace L = italy_layout;

void set_italy_tutorial_anchors(const StandHud& hud) {
    // World holder: the arrow tip just above each thing to touch.
    if (TutorialPanel* panel = hud.tutorialPanelBg) {
        const Vec3 up{0, 0.1f, 0};
        panel->posBun = L::kDoughPos + Vec3{0, L::kDoughSize.y / 2, 0} + up;
        panel->posVeg = L::kVegPos + Vec3{0, L::kBowlSize.y / 2, 0} + up;
        panel->posCheese = L::kCheesePos + Vec3{0, L::kCheeseSize.y / 2, 0} + up;
        panel->posPlate = L::kPlatePos[0] + L::kBaseOnPlateOffset + Vec3{0, L::kBaseSize.y / 2, 0} + up;
        panel->posOven = L::kOvenPos[0] + Vec3{0, L::kOvenSize.y / 2, 0} + up;
        panel->posNonVeg = L::kMeatPos + Vec3{0, L::kBowlSize.y / 2, 0} + up;
        stand_tutorial::point_coke_step(*panel, L::kCokePlacePos[1], L::kCokeCratePos, L::kCokeCrateSize);
        panel->posDustBin = L::kDustbinPos + Vec3{0, L::kDustbinSize.y / 2, 0} + up;
        panel->posCake = L::kCupcakePos + Vec3{0, L::kCupcakeSize.y / 2, 0} + up;
        // The special items' explanations use this stand's anchor numbers.
        stand_tutorial::number_special_items(*panel, 8);
        // About the dustbin in the corner the bubble sits right over it, below the counter's coin
        // piles (the first pile of the day comes with that step).
        if (KeepOnScreen* keep =
                stand_tutorial::keep_bubble_above(*panel, L::kPlatePos[0].y + L::kPlateSize.y / 2, 0.05f))
            keep->lowestFromX = L::kDustbinPos.x + L::kDustbinSize.x;
    }
    // Canvas holder: steps about the stand, should they be shown there, at the same places.
    if (TutorialPanel* panel = hud.tutorialPanelCanvas) {
        using stand_hud::canvas_of_world;
        const Vec3 rise{0, 200, 0};
        panel->posBun = canvas_of_world(L::kDoughPos) + rise;
        panel->posVeg = canvas_of_world(L::kVegPos) + rise;
        panel->posCheese = canvas_of_world(L::kCheesePos) + rise;
        panel->posPlate = canvas_of_world(L::kPlatePos[0]) + rise;
        panel->posOven = canvas_of_world(L::kOvenPos[0]) + rise;
        panel->posNonVeg = canvas_of_world(L::kMeatPos) + rise;
        panel->posCoke = canvas_of_world(L::kCokeCratePos) + rise;
        panel->posDustBin = canvas_of_world(L::kDustbinPos) + rise;
        stand_tutorial::number_special_items(*panel, 8);
    }
}

}  // namespace sk
