/*
 * Builds the box from world position and scale, ignoring rotation; abs keeps it valid when an
 * element is mirrored.
 */
#include "platform/rect_transform.h"

#include "platform/game_object.h"

namespace sk {

Rect RectTransform::canvas_box() const {
    const Placement w = game_object().world();
    const float hw = std::abs(size.x * w.scale.x) / 2, hh = std::abs(size.y * w.scale.y) / 2;
    return {w.position.x - hw, w.position.y - hh, w.position.x + hw, w.position.y + hh};
}

}  // namespace sk
