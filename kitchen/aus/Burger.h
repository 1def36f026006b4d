#pragma once
// One bun on a plate of the Australia stand. It takes a patty and any of tomato, onion and
// cabbage in any order, its kind recomputed at each addition, and is served to a customer or
// thrown into the dustbin, by tap-then-tap or by drag. Its own Availability (on the same object)
// is free while it holds no patty. A bun without a patty cannot be picked up. Its kind (`myType`)
// comes from the toppings once it has anything.
#include <array>
#include <span>

#include "core/LevelManager.h"
#include "kitchen/ServingItemState.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/task.h"

namespace sk {

class BoxCollider;
class SpriteRenderer;

class Burger final : public Component, public ServingItemState {
public:
    using Orders = LevelManager::Orders;

    bool reachedCustomer = false;  // dragged over an accepting customer, or over the dustbin
    Ref<SpriteRenderer> myTikki;  // the patty layer
    Ref<GameObject> myTomato, myOnion, myCabbage;
    bool tomato = false, onion = false, cabbage = false, tikki = false;
    bool orderBurger = false;  // a picture on an order board: its touch box never changes
    // The bun is drawn as a stack: each layer sits lower by the thickness of every missing layer
    // under it, and the lid closes on what the bun holds. Scene-set, in stack order (patty,
    // cabbage, tomato, onion): where each layer sits on a full burger and how much room it takes.
    std::array<Vec3, 4> layerHome{};
    std::array<float, 4> layerThickness{};
    Ref<GameObject> lid;
    Ref<GameObject> error;     // shown while the player touches a bun without a patty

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
    void Deactivedustbin();
    // Lays the layers the bun holds one on another (after each addition, and when emptied).
    void Restack();

    std::span<const InvokeBinding> invoke_table() const override;

private:
    void ThrowAway();
    // What throwing this away costs (before the day's coins cap it).
    std::int32_t DustbinPrice() const;
    void ServeCustomer();
    int toppings() const { return (tomato ? 1 : 0) + (onion ? 1 : 0) + (cabbage ? 1 : 0); }
};

// The kind a burger with these toppings is (the patty plays no part).
LevelManager::Orders burger_kind(bool tomato, bool onion, bool cabbage);

}  // namespace sk
