#pragma once
// Keeps a tutorial bubble inside the visible area: a bubble placed over an item near the edge of
// the stand slides inwards, so its message can always be read. The bubble's own position (set by
// its holder) stays the one it aims at.
#include "platform/component.h"
#include "platform/math.h"

namespace sk {

class KeepOnScreen final : public Component {
public:
    Vec2 halfSize;  // half the bubble's size, in its space (world units or canvas pixels)
    Vec2 limit;     // half the visible area: (8.89, 5) in the world, (960, 540) on the canvas
    // The centre never goes lower than this: a bubble about a box at the bottom of the stand
    // sits above the places the player fills from it, not over them.
    float lowestY = -1e9f;
    // The places kept clear lie between these x: a bubble about a box beside them (the dustbin
    // at the stand's edge) may sit right above that box.
    float lowestFromX = -1e9f, lowestToX = 1e9f;

    void update() override;

private:
    Vec3 aimed_;       // the local position the holder gave
    Vec3 lastPlaced_;  // what this component last set
    bool placed_ = false;
};

}  // namespace sk
