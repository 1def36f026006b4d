#pragma once
// One pointer (mouse or first finger) and the device keys. The screen canvas is tested
// before world colliders; the topmost hit takes the pointer until release.
#include <vector>

#include "platform/gfx/backend.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace sk {

class Engine;
class GameObject;

class Input {
public:
    explicit Input(Engine& e) : engine_(e) {}

    // The Input phase: applies this frame's events in order.
    void dispatch(const std::vector<PlatformEvent>& events);

    bool pointer_down() const { return down_; }
    Vec2 pointer_screen() const { return pointer_; }  // design pixels
    Vec3 pointer_world() const;
    bool pressed_this_frame() const { return pressed_; }
    bool released_this_frame() const { return released_; }
    GameObject* captured() const;

    bool back_pressed() const { return back_; }
    bool focus_lost() const { return focus_lost_; }
    bool minimized() const { return minimized_; }
    bool went_to_background() const { return background_; }

    // What a touch at this screen point would hit (canvas first, then world), or nullptr.
    GameObject* hit_test(Vec2 screen) const;

private:
    void touch_down(Vec2 p);
    void touch_up();
    GameObject* hit_canvas(Vec2 screen) const;
    GameObject* hit_world(Vec2 screen) const;

    Engine& engine_;
    Vec2 pointer_;
    bool down_ = false, pressed_ = false, released_ = false;
    bool back_ = false, focus_lost_ = false, minimized_ = false, background_ = false;
    ObjectHandle captured_;
};

}  // namespace sk
