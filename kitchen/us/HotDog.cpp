/*
 * Runs one bun from touch to hand-over. A touch either delivers the sausage or sauce picked
 * earlier to this bun or, once it holds a sausage, picks the bun up. Dragging records a customer
 * or the dustbin as the target, and ClickedDestination then sends the bun there or home.
 * ServeCustomer and ThrowAway settle the result. The clicked flags, firstCoins and the count of
 * filled plates live in US_Manager and are shared with the tap path.
 */
#include "kitchen/us/HotDog.h"

#include <string>

#include "core/Coins.h"
#include "core/CountAchievement.h"
#include "core/Customer.h"
#include "core/CustomerHandler.h"
#include "core/UIManager.h"
#include "fx/LevelSoundManager.h"
#include "kitchen/Availability.h"
#include "kitchen/DayCoins.h"
#include "kitchen/DropUnderFinger.h"
#include "kitchen/Finger.h"
#include "kitchen/ItemFeel.h"
#include "kitchen/MakeTikki.h"
#include "kitchen/ObjectMotion.h"
#include "kitchen/ServingItemMoves.h"
#include "kitchen/StandKit.h"
#include "kitchen/us/US_Manager.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/sprite_renderer.h"
#include "specials/TutorialPanel.h"

namespace sk {

namespace {

// Added once however many sauces are on: a bun with red sauce brings its base price plus 10.
constexpr std::int32_t kSaucePrice = 10;

using stand_kit::name_has;
using stand_kit::set_active;

// The bun and burger stands: touches on buns go on under a popup once a tutorial is over.
bool bun_stand_tutorial_over() { return US_Manager::tutorialEnd; }

// Gives null without a handler, for a customer with a negative place, or for a place past the last
// coin image, so callers test the result.
Coins* coin_pile_at(const Customer& c) {
    CustomerHandler* handler = CustomerHandler::_instance.get();
    if (!handler || c.positionTaken < 0) return nullptr;
    const auto i = static_cast<std::size_t>(c.positionTaken);
    return i < handler->coinImages.size() ? handler->coinImages[i].get() : nullptr;
}

// Any hot dog on the order counts, whatever its sauce: a yellow bun passes for a customer who
// wants HOTDOG_RED. Whether the kind matches is settled later, by Serve.
bool holds_a_hot_dog(const Customer& c) {
    if (!c.orderPlaced) return false;
    for (const auto o : c.myOrder)
        if (name_has(std::string(LevelManager::name_of(o)), "HOTDOG")) return true;
    return false;
}

}  // namespace

// Each bun that starts takes over _instance, and ServeByTap reads passPanel from that one. The
// scale saved here is what on_disable and DeactivateBunSelection put back.
void HotDog::start() {
    _instance = this;
    passPanel = false;
    myLocalScale = game_object().local_scale();
    myOriginalPos = game_object().position();
    if (const BoxCollider* box = game_object().get<BoxCollider>()) colliderSize = {box->size.x, box->size.y, 1};
}

// Clears the bun for its next use on the same plate. `perfect` and the picture are not touched
// here; AddHotDogBuns resets them when it puts the bun out again.
void HotDog::on_disable() {
    redSauce = yellowSauce = tikki = reachedCustomer = wrongOrderGiven = false;
    if (Availability* own = game_object().get<Availability>()) {
        own->available = true;
        if (US_Manager* us = US_Manager::_instance.get()) {
            // A negative position becomes a huge unsigned number, so the bound check rejects it
            // too.
            const auto p = static_cast<std::size_t>(own->myPositionInArray);
            if (p < us->hotDogSaucesOnPlates.size() && us->hotDogSaucesOnPlates[p])
                us->hotDogSaucesOnPlates[p]->game_object().set_active(false);
        }
    }
    myType = Orders::NONE;
    game_object().set_local_scale(myLocalScale);
    iAmSelected = false;
    set_active(mySelection, false);
}

Vec3 HotDog::finger_world() const { return finger_at_depth_of(*this); }

void HotDog::on_touch_down() {
    // While a popup is open before the tutorial has ended, only the bun marked tutorialOn reacts.
    if (TutorialPanel::popupPanelActive && !bun_stand_tutorial_over() && !tutorialOn) {
        refuse_touch(game_object());  // the guide waits for another touch
        return;
    }
    US_Manager* us = US_Manager::_instance.get();
    if (!us) return;
    // Recorded before the cases below, because HotDogReached sends whichever bun is stored here.
    us->clickedHotDogDestinationFunction = this;
    canMove = true;
    myTouchPos = finger_world();

    if (us->clickedTikki && myType == Orders::NONE) {
        // This bun is where the pending sausage goes.
        MakeTikki* sausage = us->clickedTikkiDestinationFunction.get();
        // A burnt sausage is not sent, yet the picks are cleared either way. The destination must
        // be set before TikkiReached sends the sausage off.
        if (sausage && !sausage->isBurnt) {
            sausage->availableHotDog = game_object().get<Availability>();
            us->TikkiReached();
        }
        us->AllClickedBoolsReset();
    } else if ((us->clickedYellowSauce || us->clickedRedSauce) &&
               (myType == Orders::NONE || myType == Orders::HOTDOG)) {
        // This bun is where the pending sauce goes.
        if (ObjectMotion* sauce = us->clickedItemDestinationFunction.get()) sauce->availableHotDog = this;
        us->ObjectReached();
        us->AllClickedBoolsReset();
    } else if (!tikki) {
        // Reached also when a sauce is pending but the bun cannot take it, as long as there is no
        // sausage.
        refuse_pickup(*this, *us, errorObject);  // a bun without a sausage cannot be picked up
    } else {
        // A bun that is already HOTDOG_RED lands here even with a sauce pending, so the touch
        // picks it up instead of adding a second sauce.
        pick_up(*this, *us, us->clickedHotDog);
    }
}

void HotDog::on_touch_drag() { drag_if_held(*this); }

void HotDog::on_touch_up() {
    release(*this, errorObject);
    restore_touch_box(*this);
}

void HotDog::on_overlap(BoxCollider& other) {
    GameObject& o = other.game_object();
    if (name_has(o.name, "customer")) {
        Customer* c = aim_at_customer(*this, o);
        if (!c) return;
        // Keeps firstCoins on the pile of the customer aimed at, so the guide points there after
        // serving. With passPanel set on the _instance bun, ServeByTap leaves firstCoins alone.
        if (US_Manager* us = US_Manager::_instance.get())
            if (Coins* pile = coin_pile_at(*c)) us->firstCoins = pile;
        passPanel = true;
        offer_to_customer(*c, myType, reachedCustomer, wrongOrderGiven);
    } else if (name_has(o.name, "dustbin") && bun_stand_tutorial_over()) {
        over_dustbin(*this, o, DustbinPrice());
    }
}

void HotDog::on_overlap_end(BoxCollider& other) { leave_drop_target(*this, other.game_object().name); }

void HotDog::MoveToPosition() { send_home(*this); }

// Needs `customer` or `otherObject` set beforehand, by the drag or by ServeByTap.
void HotDog::ClickedDestination() {
    const bool toDustbin = dropped_in_dustbin(*this);
    // A customer who has left, or who wants no hot dog, takes nothing: the bun goes home as it is.
    if (!toDustbin && (!customer || !holds_a_hot_dog(*customer))) {
        report_feel(game_object(), ItemEvent::Refused);
        MoveToPosition();
        return;
    }
    glide_item(game_object(), toDustbin ? otherObject->position() : customer->game_object().position() + kCustomerHands);
    // The plate counts as free from here on: with 4 of 4 filled AddHotDogBuns adds nothing, and
    // after this drop to 3 it can add one. The test keeps the count from going below zero.
    if (US_Manager* us = US_Manager::_instance.get(); us && us->platesFilledCount > 0) --us->platesFilledCount;
    finish_hand_over(*this, [&] { toDustbin ? ThrowAway() : ServeCustomer(); });
}

// Follows the baking alone; sauces do not raise the cost. Without a manager it is 0.
std::int32_t HotDog::DustbinPrice() const {
    const US_Manager* us = US_Manager::_instance.get();
    return us ? (perfect ? us->perfectHotDog : us->lessBakedHotdog) : 0;
}

void HotDog::ThrowAway() {
    US_Manager* us = US_Manager::_instance.get();
    if (us) us->clickedHotDog = false;
    ChargeForDustbin(*this, DustbinPrice());
}

void HotDog::ServeCustomer() {
    US_Manager* us = US_Manager::_instance.get();
    UIManager* hud = UIManager::_instance.get();
    CountAchievement(engine(), Statistic::Hotdogs);
    if (us) us->clickedHotDog = false;
    if (customer)
        LevelSoundManager::play(&LevelSoundManager::customerEat, customer->game_object());
    else
        LevelSoundManager::play(&LevelSoundManager::customerEat);

    // Clearing tutorialOn first makes this step run once per marked bun. The pile's position must
    // be stored before OpenPopup, since anchor 4 in US_Entry.cpp is positionPickCoins.
    if (tutorialOn) {
        tutorialOn = false;
        Coins* pile = coin_pile_at(*customer);
        if (TutorialPanel* panel = TutorialPanel::_instance.get(); panel && pile) {
            const Vec3 at = pile->game_object().position();
            panel->positionPickCoins = {at.x, at.y, 0};
        }
        if (us && us->firstCoins) us->firstCoins->tutorialOn = true;
        if (hud && hud->tutorialPanelBg) {
            hud->tutorialPanelBg->game_object().set_active(true);
            hud->tutorialPanelBg->OpenPopup("收集金币", false, false, 4, 0);
        }
    }

    // `perfect` picks both the patience given back and the base price, while the sauce money
    // travels separately in extras. Serve's answer tells whether the kind was wrong, and
    // wrongOrderGiven keeps it.
    Serving item;
    item.kind = myType;
    item.takesFamilyEntry = true;
    item.patienceBack = perfect ? kServedPerfectPatienceBack : kServedPatienceBack;
    item.price = us ? (perfect ? us->perfectHotDog : us->lessBakedHotdog) : 0;
    item.extras = (redSauce || yellowSauce) ? kSaucePrice : 0;
    item.itemPerfect = perfect;
    item.clearsEatableKind = true;
    wrongOrderGiven = customer->Serve(item).wrongKind;
}

}  // namespace sk
