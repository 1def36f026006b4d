#pragma once
// The Australia burger stand of "AustraliaScene": table cover and top, three grills of two places
// with their locks and patties, six plates with their locks and burgers (each with its patty,
// tomato, onion and cabbage layers), three topping bowls on their trays, the fryer with its three
// pictures and clusters, six fries places with packs, nine coke places with bottles, the bun box,
// patty box and coke crate, the cupcake, the dustbin with its penalty text, the special items
// shown when owned, and the `Australia_Manager` that runs them.
#include "core/BalanceData.h"
#include "platform/math.h"

namespace sk {

class Australia_Manager;
class Engine;
class GameObject;
class WorldText;

struct AusStand {
    GameObject* root = nullptr;  // "Stand": everything below is built here
    Australia_Manager* manager = nullptr;
    GameObject* dustbin = nullptr;
    // The floating penalty over the dustbin, for the UIManager's `dustbin_textparent`,
    // `dustbin_text` and `dustbintextintialposition`.
    GameObject* dustbinTextParent = nullptr;
    WorldText* dustbinText = nullptr;
    Vec3 dustbinTextInitialPosition;
};

// Builds the stand under one root inside the caller's build scope, with the prices of `balance`.
AusStand build_aus_stand(Engine& e, const BalanceData& balance);

}  // namespace sk
