// What the Italy stand does at the counter: hands the pending pizza or coke to a touched customer,
// forgets the picks when coins are collected, draws the order boards and opens the guided start.
#include <cstddef>

#include "core/Customer.h"
#include "kitchen/ObjectMotion.h"
#include "kitchen/italy/Italy_Manager.h"
#include "kitchen/italy/Pizza.h"

namespace sk {

using Orders = LevelManager::Orders;

void Italy_Manager::ServeByTap(Customer& customer) {
    Pizza* pizza = clickedOvenPizza ? clickedPizzaDestinationFunction.get() : nullptr;
    // A burnt pizza is refused and stays picked: the player takes it to the dustbin next.
    if (pizza && pizza->isBurnt) return;
    // Only a seated customer takes food; one walking off has nothing left to serve.
    if (customer.orderPlaced) {
        if (pizza) {
            pizza->customer = &customer;
            pizza->otherObject = &customer.game_object();
            if (customer.holds(pizza->myType)) {
                pizza->wrongOrderGiven = false;
                PizzaReached();
            } else if (customer.iHaveAMultipleTypeOrder != Orders::NONE) {
                pizza->wrongOrderGiven = true;
                PizzaReached();
            }
        } else if (clickedCoke) {
            if (ObjectMotion* item = clickedItemDestinationFunction.get()) {
                item->customer = &customer;
                if (customer.holds(item->myType)) ObjectReached();
            }
        }
    }
    AllClickedBoolsReset();
}

std::string_view Italy_Manager::OrderBoardPicture(Orders kind) const {
    // The boards show the pizza kinds (1 vegetables, 2 meat) with their topping marks.
    const auto at = static_cast<std::size_t>(kind) - 6;
    if (kind != Orders::VEG_PIZZA && kind != Orders::NON_VEG_PIZZA) return {};
    return at < pizzaDot.size() ? std::string_view(pizzaDot[at]) : std::string_view{};
}

void Italy_Manager::BeginGuidedStart(int level) {
    // The first Italy day's dough takes its guided touch.
    if (level == 21) clickfirstBase = true;
}

bool Italy_Manager::GuidesCustomerTouch() const { return firstOvenPizza && firstOvenPizza->tutorialOn; }

}  // namespace sk
