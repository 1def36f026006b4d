#pragma once
// The Italy pizza stand of "Italy_Scene": table cover and top, six ovens with their locks and the
// pizzas baking in them, six plates with their locks and bases, the vegetable and meat toppings
// with the meat sign, the cheese, six coke places with bottles, the fridge with its bottles, the
// dough, the coke crate, the cupcake, the dustbin with its penalty text, the special items shown
// when owned, and the `Italy_Manager` that runs them.
#include "core/BalanceData.h"
#include "platform/math.h"

namespace sk {

class Engine;
class GameObject;
class Italy_Manager;
class WorldText;

struct ItalyStand {
    GameObject* root = nullptr;  // "Stand": everything below is built here
    Italy_Manager* manager = nullptr;
    GameObject* dustbin = nullptr;
    // The floating "-25" over the dustbin; the scene gives these to the UIManager.
    GameObject* dustbinTextParent = nullptr;
    WorldText* dustbinText = nullptr;
    Vec3 dustbinTextInitialPosition;
};

ItalyStand build_italy_stand(Engine& e, const BalanceData& balance);

}  // namespace sk
