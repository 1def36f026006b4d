#include "fx/effects/ReScale.h"

#include "platform/game_object.h"

namespace sk {

void ReScale::start() {
    GameObject& self = game_object();
    myParent = self.parent();
    self.set_parent(nullptr, true);  // its own scale is now its size on the screen
    float s = self.local_scale().x;
    if (s > myMaxScale)
        s = myMaxScale;
    else if (s < myMinScale)
        s = myMinScale;
    self.set_local_scale({s, s, 1});
    if (myParent) self.set_parent(myParent.get(), true);
}

}  // namespace sk
