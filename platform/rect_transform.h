#pragma once
// Size of a canvas element in reference pixels, centred on its object. Elements marked as
// raycast targets take touches (and block what lies beneath, world included).
#include "platform/component.h"
#include "platform/math.h"

namespace sk {

class RectTransform final : public Component {
public:
    Vec2 size{100, 100};
    bool raycast_target = false;

    // The element's box on the canvas (reference pixels, y up), after parents' scale.
    Rect canvas_box() const;
};

}  // namespace sk
