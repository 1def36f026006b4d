#pragma once
// Keeps a tutorial bubble inside the visible area and off what the player must see: a bubble
// placed over an item near the edge of the stand slides inwards, so its message can always be
// read, and a bubble that would hide the welcome sign, a waiting customer, a coin pile or the very
// thing its arrow points at moves to the nearest place beside them. The bubble's own position
// (set by its holder) stays the one it aims at.
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace sk {

class BoxCollider;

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
    // Nor higher than this: the counters along the top of the screen stay in sight.
    float highestY = 1e9f;

    // Something the bubble must not hide while it shows: a box around the object's position. With
    // a touch box given, only while that box takes touches (a customer walking by takes none).
    struct Keepout {
        Ref<GameObject> object;
        Vec2 offset, half;
        Ref<BoxCollider> whileTouchable;
    };
    std::vector<Keepout> keepouts;  // from the scene
    // The arrow and what it points at, around the holder's origin (the arrow's tip).
    Vec2 pointedOffset{0, 0}, pointedHalf{0, 0};

    void update() override;

private:
    // How much of the bubble centred at `c` covers what it must not (area).
    float covered(Vec2 c) const;
    Vec2 clamped(Vec2 c, bool overPlaces) const;

    Vec3 aimed_;       // the local position the holder gave
    Vec3 lastPlaced_;  // what this component last set
    bool placed_ = false;
};

}  // namespace sk
