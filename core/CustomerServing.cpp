// Serving a customer: the one delivery rule every served item goes through, the cupcake, and the
// touch that hands over the stand's pending item or catches a customer walking off unpaid.
#include <algorithm>
#include <string_view>

#include "core/Coins.h"
#include "core/Customer.h"
#include "core/CustomerHandler.h"
#include "core/GuidePopup.h"
#include "core/Stand.h"
#include "core/UIManager.h"
#include "fx/LevelSoundManager.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/sprite_renderer.h"

namespace sk {

namespace {

using Orders = LevelManager::Orders;

// The family word a hot dog, pizza or burger finds its order entry by.
std::string_view family_of(Orders kind) {
    const std::string_view name = LevelManager::name_of(kind);
    for (std::string_view word : {"HOTDOG", "PIZZA", "BURGER"})
        if (name.find(word) != std::string_view::npos) return word;
    return {};
}

}  // namespace

ServingResult Customer::Serve(const Serving& item) {
    ServingResult result;
    auto entry = myOrder.end();
    if (item.takesFamilyEntry) {
        const std::string_view family = family_of(item.kind);
        if (!family.empty())
            entry = std::find_if(myOrder.begin(), myOrder.end(), [&](Orders o) {
                return LevelManager::name_of(o).find(family) != std::string_view::npos;
            });
    } else {
        entry = std::find(myOrder.begin(), myOrder.end(), item.kind);
    }
    // Nothing on the order takes this item: the customer is left as it was.
    if (entry == myOrder.end() || !orderPlaced) return result;

    result.served = true;
    result.wrongKind = item.takesFamilyEntry && *entry != item.kind;
    if (result.wrongKind && disappointment) {
        disappointment->set_active(true);
        cancel_invoke("Disappointment_Off");
        invoke("Disappointment_Off", kDisappointedSeconds);
    }
    myOrder.erase(entry);
    RemoveOrderFromBoard(item.kind);
    if (item.takesFamilyEntry || item.clearsEatableKind) iHaveAMultipleTypeOrder = Orders::NONE;
    if (!myOrder.empty()) myWaitingTime = std::max(0.0f, myWaitingTime - item.patienceBack);
    result.paid = (result.wrongKind ? item.price / 2 : item.price) + item.extras;
    coinsSpent += result.paid;
    if ((item.itemPerfect && !result.wrongKind) || (item.perfectIfShouldBe && shouldBePerfectIfServed)) perfect = true;
    if (myOrder.empty()) {
        result.orderComplete = true;
        MoveToEndPosition();
    }
    return result;
}

void Customer::RestorePatience() {
    myWaitingTime = 0;
    if (myFacialExpression && !expressions[0].empty()) myFacialExpression->set_picture(expressions[0]);
    angry_ = false;
    ColorBar(1);
    if (angryEffect) angryEffect->stop();
}

void Customer::on_touch_down() {
    // The Italy guide lets customers be touched once its pizza is in the oven.
    if (const Stand* stand = Stand::loaded(); stand && stand->GuidesCustomerTouch()) allowClick = true;
    if (GuidePopup::popupPanelActive && !current_stand_tutorial_end() && !tutorialOn && !allowClick) return;
    // Only a customer already walking off unpaid when the finger came down is caught: the tap that
    // hands over the last item and sends a non-payer away is a serving, not a catch.
    const bool walkingOffUnpaid = leavingWithoutPaying;
    ServeByTap();

    // Catching a customer walking off without paying, while the day runs.
    CustomerHandler* handler = CustomerHandler::_instance.get();
    if (walkingOffUnpaid && handler && handler->gameTimer > 0) {
        LevelSoundManager::play(&LevelSoundManager::caught, game_object());
        if (UIManager* hud = UIManager::_instance.get()) {
            hud->totalCoins += std::max(0, coinsWithoutPaying);
            hud->CallIncrementCoint();
        }
        leavingWithoutPaying = false;
        handler->noOfCaughtCustomers += 1;
    }
}

void Customer::ServeByTap() {
    if (Stand* stand = Stand::loaded()) stand->ServeByTap(*this);
}

}  // namespace sk
