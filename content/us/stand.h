#pragma once
// The US hot-dog stand of "US_Scene": table cover and top, three grills of two places with their
// locks and sausages, six plates with their locks and buns, nine coke places with bottles, the bun
// box, sausage box and coke crate, both sauce bottles in their stocks, the cupcake, the dustbin
// with its penalty text, the special items shown when owned, and the `US_Manager` that runs them.
#include "core/BalanceData.h"
#include "platform/math.h"

namespace sk {

class Engine;
class GameObject;
class US_Manager;
class WorldText;

struct UsStand {
    GameObject* root = nullptr;  // "Stand": everything below is built here
    US_Manager* manager = nullptr;
    GameObject* dustbin = nullptr;  // "Stand/dustbin"
    // The floating "-10" over the dustbin. The HUD shows and hides it: the scene gives these to
    // the UIManager's `dustbin_textparent`, `dustbin_text` and `dustbintextintialposition`.
    GameObject* dustbinTextParent = nullptr;
    WorldText* dustbinText = nullptr;
    Vec3 dustbinTextInitialPosition;
};

// Builds the stand under one root inside the caller's build scope, with the prices of `balance`.
// The scene links the rest after the call: `manager->firstCustomer` and `firstCoins` are set in
// play; `manager->TheifPanel` is the thief's handcuff explanation, if the scene has one.
UsStand build_us_stand(Engine& e, const BalanceData& balance);

}  // namespace sk
