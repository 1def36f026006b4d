#pragma once
// A simple item on a kitchen counter: a coke bottle, a sauce bottle, the cupcake, and the
// toppings, bowls and packs of the other stands. The player taps it and then a destination, or
// drags it onto one; delivering runs the item's own delivery for its kind.
//
// Exactly one kind flag is set per item. The pizza and burger kinds keep their flags and links
// here; their deliveries come with their stands. The noodle stand's kinds are in
// kitchen/china/NoodleItems.cpp.
#include <span>

#include "core/LevelManager.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/task.h"

namespace sk {

class Availability;
class BoxCollider;
class Burger;
class ChineseUtensils;
class Customer;
class HotDog;
class ParticleEmitter;
class Pizza;
class Tween;

class ObjectMotion final : public Component {
public:
    using Orders = LevelManager::Orders;

    bool reachedDestination = false;  // the dragged item is over an accepted target
    bool isRedSauce = false, isYellowSauce = false;
    Ref<HotDog> availableHotDog;  // the bun a sauce goes onto
    bool isCoke = false;
    Ref<Availability> myParentHolder;  // the counter slot this item stands on
    Orders myType = Orders::COKE;      // the order kind this item satisfies
    bool isChilled = false;
    bool isNoodlesToCook = false, isSoupVeg = false, isNoodlesVeg = false, isSoupBowl = false;
    Ref<GameObject> mySoup;
    Ref<Tween> soupScale;
    bool isNoodlesPlate = false;
    Ref<GameObject> myNoodles;
    bool isPizzaVeg = false, isPizzaNonVeg = false, isCheese = false;
    Ref<Pizza> availablePizza;
    Ref<Burger> availableBurger;
    bool isTomato = false, isOnion = false, isCabbage = false, isFries = false;
    Ref<Customer> customer;  // target customer
    bool isCupCake = false;
    Ref<ParticleEmitter> newCupcakeCame;  // played when the next cupcake is put out
    Vec3 myOriginalPos;                   // home, taken when the item first becomes active
    Vec3 myTouchPos;                      // world point under the finger at touch-down
    bool iAmSelected = false;
    Vec3 myLocalScale{1, 1, 1};
    Ref<GameObject> mySelection;  // highlight
    bool perfect = false;
    bool tutorialOn = false;
    Vec3 colliderSize{1, 1, 1};  // touch box taken when the item first becomes active
    bool canMove = false;
    Ref<GameObject> otherObject;  // target under the dragged item
    Ref<ChineseUtensils> utensil;

    void start() override;
    void on_disable() override;
    void on_touch_down() override;
    void on_touch_drag() override;
    void on_touch_up() override;
    void on_overlap(BoxCollider& other) override;
    void on_overlap_end(BoxCollider& other) override;

    // Deliver to the target the caller has filled in; the item is not sent home by this path.
    void ClickedDestination();
    // The return-home task; shows the highlight at home when selected and `showSelection`.
    void MoveToPosition(bool showSelection);
    void CokeReachedDestination();
    void RedSauceReachedDestination();
    void YellowSauceReachedDestination();
    void CupCakeReachedDestination();
    void NoodlesToCookReachedDestination();
    void VegForNoodlesReachedDestination();
    void VegForSoupReachedDestination();
    void NoodlesPlateReachedDestination();
    void SoupBowlReachedDestination();
    // The Italy toppings and cheese onto `availablePizza` (kitchen/italy/PizzaToppings.cpp).
    void PizzaVegReachedDestination();
    void PizzaNonVegReachedDestination();
    void CheeseReachedDestination();
    bool isPizzaItem() const { return isPizzaVeg || isPizzaNonVeg || isCheese; }
    // Whether `availablePizza` can still take this topping or the cheese.
    bool PizzaTakesMe() const;
    // The Italy stand: a touched coke, topping or cheese becomes its pending item.
    void SelectOnItalyStand();
    void TomatoReachedDestination();
    void OnionReachedDestination();
    void CabbageReachedDestination();
    void FriesReachedDestination();
    // Stores and returns the burger's kind from its toppings.
    Orders DefineBurgerType(Burger& myBurger);

private:
    // On release: finds the target under the finger (kitchen/DropUnderFinger.h); a tap that
    // did not carry the item has none.
    void LandUnderFinger();
    Task ReturnHome(bool showSelection);
    void SauceReachedDestination(bool yellow);
    bool is_noodle_stand_kind() const {
        return isNoodlesToCook || isNoodlesVeg || isSoupVeg || isNoodlesPlate || isSoupBowl;
    }
    // The noodle stand's touch: false when the touch takes nothing (`canMove` is then false).
    bool NoodleStandTouchDown();
    void NoodleStandOverlap(BoxCollider& other);
    void ToppingReachedDestination(bool Burger::*has, Ref<GameObject> Burger::*layer);
    Vec3 finger_world() const;
    BoxCollider* collider() const;
};

}  // namespace sk
