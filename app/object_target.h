#pragma once
// Finding the object a script line names, and where on the screen a touch on it lands.
#include <string>
#include <string_view>

#include "platform/math.h"

namespace sk {

class Engine;
class GameObject;

struct TargetLookup {
    GameObject* object = nullptr;
    std::string error;  // set when nothing or more than one object answers to the name
};

// `target` is a path from a scene root ("Canvas/Panel/OK") or an object name. When several
// objects answer and exactly one of them is shown, that one is meant; otherwise the error
// lists the candidates' paths.
TargetLookup find_target(const Engine& engine, std::string_view target);

// Design pixels of the point a tap on `o` goes to: the centre of a canvas element's box, of
// a world object's collider, or else of the object's position.
Vec2 touch_point(Engine& engine, const GameObject& o);

}  // namespace sk
