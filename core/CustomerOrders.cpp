// What a customer orders (each stand's entry gives its rules) and how the order shows on its board.
#include "core/Customer.h"
#include "core/Stand.h"
#include "core/StandRegistry.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "platform/tween.h"

namespace sk {

namespace {

using Orders = LevelManager::Orders;

// Soup counts as a drink here, since it takes the drink place on the board.
bool is_drink(Orders o) { return LevelManager::place_of(o) == LevelManager::BoardPlace::Drink; }

// Sets the scale on each showing, so the place appears at the given size whatever was done to it
// since the last order.
void show_at(Ref<GameObject>& place, Vec3 scale) {
    if (!place) return;
    place->set_active(true);
    place->set_local_scale(scale);
}

void hide(Ref<GameObject>& place) {
    if (place) place->set_active(false);
}

}  // namespace

// noOfOrders must be set before the first call, because CheckForOrder reads it to tell a lone
// drink from one that comes with food.
void Customer::AddOrder(Orders o) {
    myOrder.push_back(o);
    CheckForOrder(o);
}

void Customer::GetOrder() {
    hide(plateOfEatableOrder);
    hide(drinkingOrder);
    // The fries place too: an unserved pack of the last order would otherwise stay on the board.
    hide(fries);
    if (const StandEntry* stand = stand_of_level(LevelManager::levelNo); stand && stand->orders) stand->orders(*this);
}

// Shows one item on its place. Drinks and fries return early; what remains goes on the plate.
// Plate dishes except noodles are also noted in iHaveAMultipleTypeOrder, with values above 12
// being the burgers with toppings.
void Customer::CheckForOrder(Orders orderNo) {
    if (static_cast<int>(orderNo) > 12) {
        iHaveAMultipleTypeOrder = orderNo;
    } else if (is_drink(orderNo)) {
        if (noOfOrders == 1) shouldBePerfectIfServed = true;
        // RemoveOrderFromBoard leaves this tween switched on, so it is switched off before the
        // place is shown again. Fries and plate follow the same order of steps.
        if (drinkableOrderTween) drinkableOrderTween->set_enabled(false);
        show_at(drinkingOrder, scaleOfDrinkableOrder);
        // A stand that draws its own drink (the noodle stand's soup) says so; others keep the coke.
        if (const Stand* stand = Stand::loaded(); stand && drinkingOrder)
            if (const std::string_view picture = stand->OrderBoardPicture(orderNo); !picture.empty())
                if (auto* icon = drinkingOrder->get<SpriteRenderer>()) icon->set_picture(picture);
        return;
    } else if (orderNo == Orders::FRIES) {
        if (friesTween) friesTween->set_enabled(false);
        show_at(fries, scaleOfFries);
        return;
    } else if (orderNo != Orders::NOODLES) {
        iHaveAMultipleTypeOrder = orderNo;
    }
    if (eatableOrderTween) eatableOrderTween->set_enabled(false);
    show_at(plateOfEatableOrder, scaleOfEatableOrder);
    SetEatableSprite(orderNo);
}

void Customer::SetEatableSprite(Orders orderNo) {
    // The stand draws its own boards; one that has no picture for a kind leaves the board as it is.
    if (!eatableOrder || orderNo == Orders::NONE) return;
    const Stand* stand = Stand::loaded();
    if (const std::string_view picture = stand ? stand->OrderBoardPicture(orderNo) : std::string_view{};
        !picture.empty())
        eatableOrder->set_picture(picture);
}

// Serve passes the kind that was handed over, which may differ from the one ordered. A red hot dog
// given for a plain one still finds the right tween, because kinds of one family share the plate.
void Customer::RemoveOrderFromBoard(Orders orderNo) {
    Tween* tween = is_drink(orderNo)          ? drinkableOrderTween.get()
                   : orderNo == Orders::FRIES ? friesTween.get()
                                              : eatableOrderTween.get();
    if (!tween) return;
    tween->set_enabled(true);
    // The same tween is used for one order after another, so it is rewound before it plays.
    tween->reset_to_beginning();
    tween->play_forward();
}

}  // namespace sk
