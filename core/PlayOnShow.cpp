/*
 * Starts whichever effects are set when the object is enabled; each is checked on its own.
 */
#include "core/PlayOnShow.h"

#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/game_object.h"
#include "platform/particles.h"
#include "platform/tween.h"

namespace sk {

void PlayOnShow::on_enable() {
    if (tween) {
        tween->reset_to_beginning();
        tween->play_forward();
    }
    // The Animator is looked up only when a clip is named.
    if (!clip.empty())
        if (auto* a = game_object().get<Animator>()) a->play(clip);
    if (particles) particles->play();
    if (sound) sound->play();
}

}  // namespace sk
