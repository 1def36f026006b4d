#pragma once
// What a stand's builder hands its scene: the stand's root and controller, and the dustbin with its
// penalty text.
#include "platform/math.h"

namespace sk {

class GameObject;
class WorldText;

// The record of one built stand, whichever controller it has.
template <class Controller>
struct BuiltStand {
    GameObject* root = nullptr;  // "Stand": everything below is built here
    Controller* manager = nullptr;
    GameObject* dustbin = nullptr;  // "Stand/dustbin"
    // The floating "-N" over the dustbin. The HUD shows and hides it: the scene gives these to the
    // UIManager's `dustbin_textparent`, `dustbin_text` and `dustbintextintialposition`.
    GameObject* dustbinTextParent = nullptr;
    WorldText* dustbinText = nullptr;
    Vec3 dustbinTextInitialPosition;
};

}  // namespace sk
