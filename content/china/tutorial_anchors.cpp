#include "content/china/tutorial_anchors.h"

#include "content/china/layout.h"
#include "content/stand/hud.h"
#include "content/stand/tutorial_anchor_kit.h"
#include "platform/game_object.h"
#include "specials/KeepOnScreen.h"
#include "specials/TutorialPanel.h"

namespace sk {

namespace L = china_layout;

namespace {

// The arrow tip just above a thing of this size at this place.
Vec3 above(Vec3 at, Vec2 size) { return at + Vec3{0, size.y / 2 + 0.1f, 0}; }
// The stacks' pictures leave room above the top plate or bowl: the tip rests on it, which keeps
// the arrow clear of the locked places just above the stacks.
Vec3 on_stack(Vec3 at, Vec2 size, float margin) { return at + Vec3{0, size.y / 2 - margin, 0}; }

}  // namespace

void set_china_tutorial_anchors(const StandHud& hud) {
    TutorialPanel* panel = hud.tutorialPanelBg;
    if (!panel) return;
    // The noodle steps. The plate stack and the bowl stack take the anchors the first US steps
    // use for the bun box and the grill (the China popups number them 9 and 10).
    panel->posRawNoodles = above(L::kRawNoodlesPos, L::kRawNoodlesSize);
    panel->posNoodlesVeg = above(L::kNoodlesVegPos, L::kNoodlesVegSize);
    panel->posPan = above(L::kPanPos[0], L::kPanSize);
    panel->posNoodlesPlate = above(L::kPlatePos[0], L::kPlateSize);
    panel->posBun = on_stack(L::kPlateStackPos, L::kPlateStackSize, 0.2f);
    // The soup steps.
    panel->posTikki = on_stack(L::kBowlStackPos, L::kBowlStackSize, 0.05f);
    panel->posSoupVeg = above(L::kSoupVegPos, L::kSoupVegSize);
    panel->posSoupContainer = above(L::kPotPos[0], L::kPotSize);
    panel->posSoupBowl = above(L::kBowlPos[0], L::kBowlSize);
    // These steps place the arrow apart from the holder: here the holder is the arrow's tip.
    panel->posArrowSoupContainer = {0, 0, 0};
    panel->posArrowOnSoupBowl = {0, 0, 0};
    panel->posArrowDustbin = {0, 0, 0};
    panel->posDustBin = above(L::kDustbinPos, L::kDustbinSize);
    panel->posCake = above(L::kCupcakePos, L::kCupcakeSize);
    // The China popups number the special items 12 to 15.
    stand_tutorial::number_special_items(*panel, 12);
    stand_tutorial::keep_bubble_above(*panel, L::kPlatePos[0].y + L::kPlateSize.y / 2, 0.05f);
}

}  // namespace sk
