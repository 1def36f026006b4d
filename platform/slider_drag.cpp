/*
 * Turns the pointer's place along the track into a value from 0 to 1 and moves the fill and knob
 * to match, before on_change hears of it.
 */
#include "platform/slider_drag.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/rect_transform.h"
#include "platform/ui.h"

namespace sk {

void SliderDrag::awake() {
    if (auto* rt = game_object().get<RectTransform>()) rt->raycast_target = true;
    set_value(value_);
}

void SliderDrag::set_value(float v) {
    // NaN needs its own test, since std::clamp would pass it through.
    value_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    if (fill) fill->fill_amount = value_;
    if (knob) {
        const float width = element_size(game_object()).x;
        const Vec3 at = knob->local_position();
        // On a track 200 wide, 0.75 gives x = (0.75 - 0.5) * 200 = 50.
        knob->set_local_position({(value_ - 0.5f) * width, at.y, at.z});
    }
}

void SliderDrag::follow_pointer() {
    const auto* rt = game_object().get<RectTransform>();
    if (!rt) return;
    const Rect box = rt->canvas_box();
    if (box.xmax <= box.xmin) return;
    const float x = Camera::screen_to_canvas(engine().input().pointer_screen()).x;
    const float v = std::clamp((x - box.xmin) / (box.xmax - box.xmin), 0.0f, 1.0f);
    // Measured from the value last set, so a slow drag of tiny steps still adds up to a change.
    if (std::abs(v - value_) < 0.001f) return;
    set_value(v);
    if (on_change) on_change(value_);
}

}  // namespace sk
