/*
 * Tells the tutorial panels where to point on the US stand, working each place out from the layout
 * so that a moved item takes its anchor along. The HUD may hold a world panel, a canvas panel,
 * both or neither, and a missing one is skipped. World anchors sit on the top edge of each
 * picture, while canvas anchors are converted from world positions and raised by a fixed amount.
 */
#include "content/us/tutorial_anchors.h"

#include "content/stand/hud.h"
#include "content/stand/hud_parts.h"
#include "content/stand/tutorial_anchor_kit.h"
#include "content/us/layout.h"
#include "platform/game_object.h"
#include "specials/KeepOnScreen.h"
#include "specials/TutorialPanel.h"

namespace sk {

namespace L = us_layout;

void set_us_tutorial_anchors(const StandHud& hud) {
    // World holder: the arrow tip just above each thing to touch.
    if (TutorialPanel* panel = hud.tutorialPanelBg) {
        const Vec3 up{0, 0.1f, 0};
        // Centre plus half the height plus the gap: -4.35 + 0.5 + 0.1 puts the tip at y = -3.75.
        panel->posbunStack = L::kBunBoxPos + Vec3{0, L::kBunBoxSize.y / 2, 0} + up;
        panel->posTikkiStack = L::kSausageBoxPos + Vec3{0, L::kSausageBoxSize.y / 2, 0} + up;
        panel->posTikki = L::kGrillPlacePos[0] + Vec3{0, L::kSausageSize.y / 2, 0} + up;
        panel->posBun = L::kPlatePos[0] + L::kBunOnPlateOffset + Vec3{0, L::kBunSize.y / 2, 0} + up;
        // One anchor serves both sauces, midway between the bottles at x = (3.05 + 3.85) / 2 =
        // 3.45.
        panel->posSauce = (L::kRedSaucePos + L::kYellowSaucePos) * 0.5f + Vec3{0, L::kSauceBottleSize.y / 2, 0} + up;
        // Place 1 is the middle of the back row, so the step points at (5.9, -1.05) and its arrow
        // is offset by (2.15, -1.05) to the crate's top.
        stand_tutorial::point_coke_step(*panel, L::kCokePlacePos[1], L::kCokeCratePos, L::kCokeCrateSize);
        panel->posDustBin = L::kDustbinPos + Vec3{0, L::kDustbinSize.y / 2, 0} + up;
        panel->posCake = L::kCupcakePos + Vec3{0, L::kCupcakeSize.y / 2, 0} + up;
        // Plate 0 is in the upper row, so clearing its top edge at y = -1.775 clears both rows.
        stand_tutorial::keep_bubble_above(*panel, L::kPlatePos[0].y + L::kPlateSize.y / 2, 0.05f);
    }
    // Canvas holder: steps about the stand, should they be shown there, at the same places.
    if (TutorialPanel* panel = hud.tutorialPanelCanvas) {
        using stand_hud::canvas_of_world;
        const Vec3 rise{0, 200, 0};
        panel->posbunStack = canvas_of_world(L::kBunBoxPos) + rise;
        panel->posTikkiStack = canvas_of_world(L::kSausageBoxPos) + rise;
        panel->posSauce = canvas_of_world(L::kRedSaucePos) + rise;
        panel->posTikki = canvas_of_world(L::kGrillPlacePos[0]) + rise;
        panel->posBun = canvas_of_world(L::kPlatePos[0]) + rise;
        // Here the coke step points at the crate itself, with no separate arrow offset.
        panel->posCoke = canvas_of_world(L::kCokeCratePos) + rise;
        panel->posDustBin = canvas_of_world(L::kDustbinPos) + rise;
    }
}

}  // namespace sk
