// What the China stand does at the counter: hands the pending plate or bowl to a touched
// customer, forgets the picks when coins are collected, draws the order boards and opens the
// guided starts of the first noodle day and the first soup day.
#include "core/Customer.h"
#include "kitchen/ObjectMotion.h"
#include "kitchen/china/China_Manager.h"

namespace sk {

using Orders = LevelManager::Orders;

void China_Manager::ServeByTap(Customer& customer) {
    // Only a seated customer takes food; one walking off has nothing left to serve.
    if (customer.orderPlaced && (clickedNoodlePlate || clickSoupBowl))
        if (ObjectMotion* item = clickedItemDestinationFunction.get()) {
            item->customer = &customer;
            if (item->myType != Orders::NONE && customer.holds(item->myType)) ObjectReached();
        }
    AllClickedBoolsReset();
}

// Collecting coins clears whatever was picked, highlights and all.
std::string_view China_Manager::OrderBoardPicture(Orders kind) const {
    if (kind == Orders::NOODLES) return noodlesOrderPicture;
    if (kind == Orders::SOUP) return soupOrderPicture;
    return {};
}

void China_Manager::BeginGuidedStart(int level) {
    // The first noodle day starts at the plate stack, the first soup day at the bowl stack.
    if (level == 11) clickPlateTut = true;
    if (level == 13) clickBowlTut = true;
}

}  // namespace sk
