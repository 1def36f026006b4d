#include "specials/PressBell.h"

#include "core/CustomerHandler.h"
#include "platform/audio_source.h"
#include "platform/game_object.h"

namespace sk {

void PressBell::on_touch_down() {
    if (CustomerHandler::_instance) CustomerHandler::_instance->PressBell();
    // The bell rings on every touch, also when nobody can come.
    if (auto* ring = game_object().get<AudioSource>()) ring->play();
}

}  // namespace sk
