// What the Australia stand does at the counter: hands the pending burger, coke or fries pack to
// a touched customer, forgets the picks when coins are collected, draws the board burgers and
// opens the guided starts of levels 31 and 32.
#include <cstddef>

#include "core/Customer.h"
#include "kitchen/ObjectMotion.h"
#include "kitchen/aus/Australia_Manager.h"
#include "kitchen/aus/Burger.h"

namespace sk {

using Orders = LevelManager::Orders;

void Australia_Manager::ServeByTap(Customer& customer) {
    // Only a seated customer takes food; one walking off has nothing left to serve.
    if (customer.orderPlaced) {
        if (clickedBurger) {
            if (Burger* burger = clickedHotDogDestinationFunction.get()) {
                burger->customer = &customer;
                burger->otherObject = &customer.game_object();
                if (customer.holds(burger->myType)) {
                    HotDogReached();
                } else if (customer.iHaveAMultipleTypeOrder != Orders::NONE) {
                    burger->wrongOrderGiven = true;
                    HotDogReached();
                }
            }
        } else if (clickedCoke || cickedFries) {
            if (ObjectMotion* item = clickedItemDestinationFunction.get()) {
                item->customer = &customer;
                if (customer.holds(item->myType)) ObjectReached();
            }
        }
    }
    AllClickedBoolsReset();
}

std::string_view Australia_Manager::OrderBoardPicture(Orders kind) const {
    // BURGER first, then the seven kinds with toppings (BURGER_TOMATO to BURGER_COMPLETE).
    const int value = static_cast<int>(kind);
    const int at = kind == Orders::BURGER ? 0 : value >= static_cast<int>(Orders::BURGER_TOMATO) ? value - 12 : -1;
    return at >= 0 && static_cast<std::size_t>(at) < burgerOrderVariations.size()
               ? std::string_view(burgerOrderVariations[static_cast<std::size_t>(at)])
               : std::string_view{};
}

void Australia_Manager::BeginGuidedStart(int level) {
    // The first day's bun box and the second day's fryer take their guided touch.
    if (level == 31) clickfirstBun = true;
    if (level == 32) clickFirstFryer = true;
}

}  // namespace sk
