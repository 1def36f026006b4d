#pragma once
// A slider the player drags: a touch anywhere on its track, or a drag along it, sets its value
// from 0 (left end) to 1 (right end). It shows the value with a fill picture and a knob, and
// says each change as it happens.
#include <functional>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"

namespace sk {

class Image;

class SliderDrag final : public Component {
public:
    Ref<Image> fill;       // filled horizontally up to the value
    Ref<GameObject> knob;  // stands at the value along the track
    std::function<void(float)> on_change;
    std::function<void(float)> on_release;  // the finger left the slider: the value to keep

    float value() const { return value_; }
    // Shows `v` (clamped to 0..1) without calling `on_change`.
    void set_value(float v);

    void awake() override;
    void on_touch_down() override { follow_pointer(); }
    void on_touch_drag() override { follow_pointer(); }
    void on_touch_up() override {
        if (on_release) on_release(value_);
    }

private:
    void follow_pointer();
    float value_ = 0;
};

}  // namespace sk
