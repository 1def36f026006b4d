#pragma once
// One bun on a plate of the US stand. It takes a sausage and sauces and is served to a customer
// or thrown into the dustbin, by tap-then-tap or by drag. Its own Availability (on the same
// object) is free while it holds no sausage. Its kind (`myType`) is NONE with no sausage, then
// HOTDOG, HOTDOG_YELLOW or HOTDOG_RED.
#include <span>

#include "core/LevelManager.h"
#include "kitchen/ServingItemState.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/task.h"

namespace sk {

class BoxCollider;

class HotDog final : public Component, public ServingItemState {
public:
    using Orders = LevelManager::Orders;

    bool reachedCustomer = false;  // dragged over an accepting customer, or over the dustbin
    bool redSauce = false, yellowSauce = false;
    bool tikki = false;  // holds a sausage
    bool passPanel = false;  // the first-coins pointer has been set
    Ref<GameObject> errorObject;  // shown while the player touches a bun without a sausage
    // The kind a customer with another hot dog on its order takes this one as; the customer's
    // touch writes it. Serving reads the customer's own order entry, so nothing else needs it.
    Orders myTypeToEat = Orders::NONE;

    static inline Ref<HotDog> _instance;  // the most recently started hot dog

    void start() override;
    void on_disable() override;
    void on_touch_down() override;
    void on_touch_drag() override;
    void on_touch_up() override;
    void on_overlap(BoxCollider& other) override;
    void on_overlap_end(BoxCollider& other) override;

    // Serve to `customer`, or throw away when `otherObject` is the dustbin.
    void ClickedDestination();
    void MoveToPosition();
    static void reset_shared() { _instance.reset(); }

private:
    void ThrowAway();
    // What throwing this away costs (before the day's coins cap it).
    std::int32_t DustbinPrice() const;
    void ServeCustomer();
    Vec3 finger_world() const;
};

}  // namespace sk
