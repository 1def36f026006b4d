#pragma once
// The US hot-dog stand of "US_Scene": table cover and top, three grills of two places with their
// locks and sausages, six plates with their locks and buns, nine coke places with bottles, the bun
// box, sausage box and coke crate, both sauce bottles in their stocks, the cupcake, the dustbin
// with its penalty text, the special items shown when owned, and the `US_Manager` that runs them.
#include "content/stand/built_stand.h"
#include "core/BalanceData.h"

namespace sk {

class Engine;
class US_Manager;

using UsStand = BuiltStand<US_Manager>;

// Builds the stand under one root inside the caller's build scope, with the prices of `balance`.
// The scene links the rest after the call: `manager->firstCustomer` and `firstCoins` are set in
// play; `manager->TheifPanel` is the thief's handcuff explanation, if the scene has one.
UsStand build_us_stand(Engine& e, const BalanceData& balance);

}  // namespace sk
