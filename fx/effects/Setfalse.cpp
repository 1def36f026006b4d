/*
 * Destroys the overlay after telling the host, if its bridge exists, or only deactivates it, which
 * keeps the object.
 */
#include "fx/effects/Setfalse.h"

#include "host/AdMander.h"
#include "platform/engine.h"

namespace sk {

void Setfalse::Close() {
    if (AdMander* bridge = AdMander::Instance.get()) bridge->BtnClick("CloseSetfalse");
    engine().destroy(game_object());
}

void Setfalse::close2() { game_object().set_active(false); }

}  // namespace sk
