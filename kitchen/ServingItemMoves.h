#pragma once
// The moves the stands' serving items (the hot dog, the burger, the pizza) share: one follows the
// finger once the finger has gone far enough from where it came down, lands on a customer who
// wants it, and glides home when it is let go where nothing takes it.
#include "core/LevelManager.h"
#include "platform/math.h"
#include "platform/task.h"

namespace sk {

class Component;
class Customer;
class GameObject;

// A serving item glides home by a fixed step each frame: 15 units a second over a 0.02 s step.
inline constexpr float kServingReturnStepPerFrame = 15 * 0.02f;

// Moves `item` under the finger once the finger is far enough from `touchPos`.
void follow_finger(Component& item, Vec3 touchPos);

// An item of `kind` over `customer`: it lands when the customer wants that kind, or (as a wrong
// order) when the customer has an order of several kinds and nothing better was found yet.
void offer_to_customer(const Customer& customer, LevelManager::Orders kind, bool& reached, bool& wrongOrder);

// Let go where nothing takes it: a drop that carried it away from home is refused.
void report_refused_drop(GameObject& item, Vec3 home);

// Glides `item` towards `home` until it is within a tenth of a unit (the caller then puts it there).
Task glide_towards_home(GameObject& item, Vec3 home);

}  // namespace sk
