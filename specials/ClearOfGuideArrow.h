#pragma once
// Keeps a sign out from under the guide's arrow: while the arrow points at something behind the
// sign (a plate just below the welcome sign, say), the sign slides along the table top to the
// nearer free side, and it slides home once the arrow has gone.
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace sk {

class ClearOfGuideArrow final : public Component {
public:
    Ref<GameObject> arrow;                              // the guide's down arrow; its origin is the arrow's tip
    Vec2 half;                                          // half the sign's size
    Vec2 arrowOffset{0, 0.35f}, arrowHalf{0.4f, 0.5f};  // the arrow's box around its tip
    float maxX = 4;                                     // the sign's centre stays within this of the middle
    float gap = 0.15f;                                  // between the arrow and the moved sign
    float speed = 14;                                   // world units a second

    void start() override;
    void update() override;

private:
    bool overlaps_arrow(float x) const;
    Vec3 home_;
};

}  // namespace sk
