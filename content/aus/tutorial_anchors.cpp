#include "content/aus/tutorial_anchors.h"

#include "content/aus/layout.h"
#include "content/stand/hud.h"
#include "content/stand/hud_parts.h"
#include "content/stand/tutorial_anchor_kit.h"
#include "platform/game_object.h"
#include "specials/KeepOnScreen.h"
#include "specials/TutorialPanel.h"

namespace sk {

namespace L = aus_layout;

namespace {

Vec3 top_of(Vec3 at, Vec2 size) { return at + Vec3{0, size.y / 2 + 0.1f, 0}; }

}  // namespace

void set_aus_tutorial_anchors(const StandHud& hud) {
    // World holder: the arrow tip just above each thing to touch.
    if (TutorialPanel* panel = hud.tutorialPanelBg) {
        panel->posbunStack = top_of(L::kBunBoxPos, L::kBunBoxSize);
        panel->posTikkiStack = top_of(L::kPattyBoxPos, L::kPattyBoxSize);
        panel->posTikki = top_of(L::kGrillPlacePos[0], L::kPattySize);
        panel->posBun = top_of(L::kPlatePos[0] + L::kBurgerOnPlateOffset, L::kBurgerSize);
        panel->posVeg = top_of((L::kToppingPos[0] + L::kToppingPos[1]) * 0.5f, L::kBowlSize);
        panel->posCabbage = top_of(L::kToppingPos[2], L::kBowlSize);
        panel->posCoke = top_of(L::kCokeCratePos, L::kCokeCrateSize);
        panel->posDustBin = top_of(L::kDustbinPos, L::kDustbinSize);
        // The fryer's step keeps its bubble over the bowls and points down at the baskets.
        panel->posFryer = top_of(L::kFryerPos, L::kFryerSize) + Vec3{0, 0.3f, 0};
        panel->posArrowDustbin = Vec3{0, -0.3f, 0};
        panel->posFirstFries = top_of(L::kFriesPlacePos[0] + L::kFriesOnPlaceOffset, L::kFriesPackSize);
        panel->posCake = top_of(L::kCupcakePos, L::kCupcakeSize);
        // This stand numbers its special-item anchors one lower than the hot-dog stand.
        stand_tutorial::number_special_items(*panel, 10);
        // The bubble stays above the burgers on the upper plates.
        stand_tutorial::keep_bubble_above(*panel, L::kPlatePos[0].y + L::kBurgerOnPlateOffset.y + L::kBurgerSize.y / 2,
                                          0);
    }
    // Canvas holder: only its no-arrow anchor is used on this stand.
    (void)hud.tutorialPanelCanvas;
}

}  // namespace sk
