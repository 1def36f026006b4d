#pragma once
// Named animation clips: small procedural motions (walk, pulse, shake, pointing hand, shine,
// spin) played over an object's resting placement. Players can be enabled and disabled.
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/math.h"

namespace sk {

struct ClipPose {
    Vec3 offset;         // added to the resting position
    float rotation = 0;  // added to the resting rotation
    float scale = 1;     // multiplies the resting scale
    float alpha = 1;     // the object's group alpha
};

// A clip maps seconds since it started to a pose; looping clips repeat.
using ClipFn = ClipPose (*)(float t);
bool register_animation_clip(std::string_view name, ClipFn fn);
ClipFn find_animation_clip(std::string_view name);

class Animator final : public Component {
public:
    float speed = 1;
    bool use_unscaled_time = false;

    Animator() { request_animate(); }
    void play(std::string_view clip);
    void stop();  // back to the resting placement
    bool is_playing(std::string_view clip = {}) const;
    const std::string& current() const { return clip_name_; }

    void on_disable() override;
    void animate(float scaled_delta, float unscaled_delta) override;

private:
    std::string clip_name_;
    ClipFn clip_ = nullptr;
    float t_ = 0;
    Vec3 rest_position_, rest_scale_{1, 1, 1};
    float rest_rotation_ = 0, rest_alpha_ = 1;
};

}  // namespace sk
