#pragma once
// The Australia burger stand of "AustraliaScene": table cover and top, three grills of two places
// with their locks and patties, six plates with their locks and burgers (each with its patty,
// tomato, onion and cabbage layers), three topping bowls on their trays, the fryer with its three
// pictures and clusters, six fries places with packs, nine coke places with bottles, the bun box,
// patty box and coke crate, the cupcake, the dustbin with its penalty text, the special items
// shown when owned, and the `Australia_Manager` that runs them.
#include "content/stand/built_stand.h"
#include "core/BalanceData.h"

namespace sk {

class Australia_Manager;
class Engine;

using AusStand = BuiltStand<Australia_Manager>;

// Builds the stand under one root inside the caller's build scope, with the prices of `balance`.
AusStand build_aus_stand(Engine& e, const BalanceData& balance);

}  // namespace sk
