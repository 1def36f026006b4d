#pragma once
// One pizza of the Italy stand: a base on a plate, which takes one topping and the cheese and goes
// into a free oven, or the pizza inside an oven, which bakes after 6 seconds, burns after 12 and is
// handed to a customer or thrown away. Both move by tap-then-tap or by drag. Its kind (`myType`) is
// NONE on a bare base, VEG_PIZZA or NON_VEG_PIZZA once topped; it is `perfect` baked and not burnt;
// `myPlate` is the plate or the oven that holds it.
#include <span>

#include "core/LevelManager.h"
#include "kitchen/ServingItemState.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/task.h"

namespace sk {

class Availability;
class BoxCollider;
class ParticleEmitter;
class SpriteRenderer;

class Pizza final : public Component, public ServingItemState {
public:
    using Orders = LevelManager::Orders;

    bool reachedDestination = false;  // dragged over an accepted destination
    bool tutorialPick = false;        // the guided level's baked pizza, to be served
    bool isPicked = false;            // held by the finger: the oven timer waits meanwhile
    float heatingTimer = 0;
    float perfectTimer = 6;   // baked strictly after this many seconds
    float burningTimer = 12;  // burnt strictly after this many
    bool cheese = false, vegetable = false;  // the cheese is on; a topping (either kind) is on
    Ref<SpriteRenderer> myToppings;
    Ref<GameObject> myCheese;
    bool startAnimating = false;
    bool isInOven = false;
    bool isBurnt = false;
    Ref<ParticleEmitter> mySmoke, pizzaCompletelyBaked;
    Ref<SpriteRenderer> myRenderer;
    Ref<BoxCollider> myContainerCollider;  // the touch box of the plate or oven it sits in
    Ref<GameObject> error;                 // shown when a touch cannot add the selected topping
    Ref<Availability> pizzaDestinationAvailable;  // the oven or plate it is sent to

    void start() override;
    void on_disable() override;
    void update() override;
    void on_touch_down() override;
    void on_touch_drag() override;
    void on_touch_up() override;
    void on_overlap(BoxCollider& other) override;
    void on_overlap_end(BoxCollider& other) override;

    void ClickedDestination();
    void MoveToPosition();
    void Deactivedustbin();

    // The kinds of pizza this base can still take.
    bool TakesTopping() const { return !vegetable; }
    bool TakesCheese() const { return !cheese; }

    std::span<const InvokeBinding> invoke_table() const override;

private:
    // On release: finds the target under the finger (kitchen/DropUnderFinger.h); a tap that
    // did not carry the item has none.
    void LandUnderFinger();
    void ServeCustomer();
    void IntoOven();
    void ThrowAway();
    // What throwing this away costs (before the day's coins cap it).
    std::int32_t DustbinPrice() const;
    void Bake();
    Vec3 finger_world() const;
};

}  // namespace sk
