// What the US stand does at the counter: hands the pending hot dog or coke to a touched customer,
// forgets the picks when coins are collected, draws the order boards and opens the guided start.
#include <cstddef>

#include "core/Coins.h"
#include "core/Customer.h"
#include "core/CustomerHandler.h"
#include "fx/LevelSoundManager.h"
#include "kitchen/ObjectMotion.h"
#include "kitchen/us/HotDog.h"
#include "kitchen/us/US_Manager.h"

namespace sk {

using Orders = LevelManager::Orders;

void US_Manager::ServeByTap(Customer& customer) {
    // Only a seated customer takes food; one walking off has nothing left to serve.
    if (customer.orderPlaced) {
        if (clickedCoke) {
            if (ObjectMotion* item = clickedItemDestinationFunction.get()) {
                item->customer = &customer;
                if (customer.holds(item->myType)) ObjectReached();
            }
        } else if (clickedHotDog) {
            HotDog* first = HotDog::_instance.get();
            CustomerHandler* handler = CustomerHandler::_instance.get();
            if (first && !first->passPanel) {
                // The first hot dog handed over: the guided first day points at this customer's coins.
                first->passPanel = true;
                const int place = customer.positionTaken;
                if (handler && place >= 0 && static_cast<std::size_t>(place) < handler->coinImages.size())
                    firstCoins = handler->coinImages[static_cast<std::size_t>(place)].get();
            }
            if (HotDog* hotDog = clickedHotDogDestinationFunction.get()) {
                hotDog->customer = &customer;
                hotDog->otherObject = &customer.game_object();
                if (customer.holds(hotDog->myType)) {
                    LevelSoundManager::play(&LevelSoundManager::customerEat, customer.game_object());
                    HotDogReached();
                } else if (customer.iHaveAMultipleTypeOrder != Orders::NONE) {
                    hotDog->myTypeToEat = customer.iHaveAMultipleTypeOrder;
                    hotDog->wrongOrderGiven = true;
                    HotDogReached();
                }
            }
        }
    }
    AllClickedBoolsReset();
}

std::string_view US_Manager::OrderBoardPicture(Orders kind) const {
    const auto at = static_cast<std::size_t>(kind) - 1;
    return kind != Orders::NONE && at < hotDogOrderVariations.size() ? std::string_view(hotDogOrderVariations[at])
                                                                      : std::string_view{};
}

void US_Manager::BeginGuidedStart(int level) {
    // The first day's bun box takes its guided touch.
    if (level == 1) clickfirstBun = true;
}

}  // namespace sk
