#pragma once
// Restarts an object's pop-in tween, its animation clip, its sparkles and its sound each time the object is
// shown, so a notice shown again (hidden and shown in one go) plays its entrance again.
#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class AudioSource;
class ParticleEmitter;
class Tween;

class PlayOnShow final : public Component {
public:
    Ref<Tween> tween;  // reset and played forward
    std::string clip;  // played on the object's Animator, if any
    Ref<ParticleEmitter> particles;
    Ref<AudioSource> sound;

    void on_enable() override;
};

}  // namespace sk
