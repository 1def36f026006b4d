#pragma once
// The Italy pizza stand of "Italy_Scene": table cover and top, six ovens with their locks and the
// pizzas baking in them, six plates with their locks and bases, the vegetable and meat toppings
// with the meat sign, the cheese, six coke places with bottles, the fridge with its bottles, the
// dough, the coke crate, the cupcake, the dustbin with its penalty text, the special items shown
// when owned, and the `Italy_Manager` that runs them.
#include "content/stand/built_stand.h"
#include "core/BalanceData.h"

namespace sk {

class Engine;
class Italy_Manager;

using ItalyStand = BuiltStand<Italy_Manager>;

ItalyStand build_italy_stand(Engine& e, const BalanceData& balance);

}  // namespace sk
