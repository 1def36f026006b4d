/*
 * Runs one burger from empty bun to customer or dustbin. A touch first tries to take the stand's
 * pending patty or topping; only a burger that has a patty and no fitting item waiting is picked
 * up. Overlaps set the target, and ClickedDestination checks it, glides the burger there and ends
 * in ServeCustomer or ThrowAway. Disabling the object empties the bun, so the slot can be used
 * again.
 */
#include "kitchen/aus/Burger.h"

#include <string>

#include "core/CountAchievement.h"
#include "core/Customer.h"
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
#include "kitchen/aus/Australia_Manager.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/sprite_renderer.h"
#include "platform/ui.h"
#include "specials/TutorialPanel.h"

namespace sk {

namespace {

using Orders = LevelManager::Orders;

constexpr std::int32_t kToppingPrice = 10;

using stand_kit::name_has;
using stand_kit::set_active;

// Matches on the order's name, so plain and topped kinds all count; whether the exact kind fits is
// left to Serve.
bool holds_a_burger(const Customer& c) {
    if (!c.orderPlaced) return false;
    for (const auto o : c.myOrder)
        if (LevelManager::name_of(o).find("BURGER") != std::string_view::npos) return true;
    return false;
}

}  // namespace

// Tests run from most toppings to fewest, because each looks only at the flags it needs. Tomato
// with onion fails the first test and stops at the second; were the single tomato test placed
// earlier, it would catch that burger too.
Orders burger_kind(bool tomato, bool onion, bool cabbage) {
    if (tomato && onion && cabbage) return Orders::BURGER_COMPLETE;
    if (tomato && onion) return Orders::BURGER_TOMATO_ONION;
    if (tomato && cabbage) return Orders::BURGER_TOMATO_CABBAGE;
    if (onion && cabbage) return Orders::BURGER_ONION_CABBAGE;
    if (tomato) return Orders::BURGER_TOMATO;
    if (onion) return Orders::BURGER_ONION;
    if (cabbage) return Orders::BURGER_CABBAGE;
    return Orders::BURGER;
}

std::span<const InvokeBinding> Burger::invoke_table() const {
    static constexpr InvokeBinding table[] = {SK_INVOKABLE(Burger, Deactivedustbin)};
    return table;
}

void Burger::start() {
    myLocalScale = game_object().local_scale();
    myOriginalPos = game_object().position();
    if (!orderBurger)
        if (const BoxCollider* box = game_object().get<BoxCollider>()) colliderSize = {box->size.x, box->size.y, 1};
}

// Empties the bun for its next use. The flags must be cleared before Restack, which reads them:
// with all four false the lid drops by the sum of all layer thicknesses. The slot's Availability
// turns free because no patty is left.
void Burger::on_disable() {
    reachedCustomer = wrongOrderGiven = tomato = onion = cabbage = tikki = false;
    set_active(myTomato, false);
    set_active(myCabbage, false);
    set_active(myOnion, false);
    if (Availability* own = game_object().get<Availability>()) {
        if (myTikki) myTikki->game_object().set_active(false);
        own->available = true;
    }
    myType = Orders::NONE;
    Restack();
    game_object().set_local_scale(myLocalScale);
    iAmSelected = false;
    set_active(mySelection, false);
    set_active(error, false);
    canMove = false;
    customer.reset();
    otherObject.reset();
}

void Burger::on_touch_down() {
    Australia_Manager* aus = Australia_Manager::_instance.get();
    if (orderBurger || !aus) return;
    // While a popup is up before the guide has ended, only the burger marked tutorialOn reacts;
    // others leave before any pending state changes.
    if (TutorialPanel::popupPanelActive && !Australia_Manager::tutorialEnd && !tutorialOn) {
        refuse_touch(game_object());  // the guide waits for another touch
        return;
    }
    aus->clickedHotDogDestinationFunction = this;
    canMove = true;
    myTouchPos = finger_at_depth_of(*this);

    ObjectMotion* pendingItem = aus->clickedItemDestinationFunction.get();
    // A topping the burger already has does not count as fitting, so that touch falls through to a
    // pickup, or to a refusal if there is no patty.
    const bool toppingFits = (aus->clickedTomato && !tomato) || (aus->clickedOnion && !onion) ||
                             (aus->clickedCabbage && !cabbage);
    if (aus->clickedTikki && !tikki) {
        // This bun is where the pending patty goes.
        MakeTikki* patty = aus->clickedTikkiDestinationFunction.get();
        // A burnt patty is not delivered, yet the selection below is still cleared, so the player
        // has to pick again.
        if (patty && !patty->isBurnt) {
            patty->availableHotDog = game_object().get<Availability>();
            aus->TikkiReached();
        }
        aus->AllClickedBoolsReset();
        // The touch was spent on filling the bun, so the drag that may follow must not move it.
        canMove = false;
    } else if (toppingFits && pendingItem) {
        // This bun is where the pending topping goes, patty or not.
        pendingItem->availableBurger = this;
        aus->ObjectReached();
        aus->AllClickedBoolsReset();
        canMove = false;
    } else if (!tikki) {
        refuse_pickup(*this, *aus, error);  // a bun without a patty cannot be picked up
    } else {
        pick_up(*this, *aus, aus->clickedBurger);
    }
}

void Burger::on_touch_drag() { drag_if_held(*this); }

void Burger::on_touch_up() {
    release(*this, error);
    if (!orderBurger) restore_touch_box(*this);
}

void Burger::on_overlap(BoxCollider& other) {
    if (orderBurger) return;
    GameObject& o = other.game_object();
    if (name_has(o.name, "customer")) {
        Customer* c = aim_at_customer(*this, o);
        if (!c) return;
        offer_to_customer(*c, myType, reachedCustomer, wrongOrderGiven);
    } else if (name_has(o.name, "dustbin") && Australia_Manager::tutorialEnd) {
        // Drops the verdict left by a customer passed on the way, which has no bearing on the
        // dustbin.
        wrongOrderGiven = false;
        over_dustbin(*this, o, DustbinPrice());
    }
}

void Burger::on_overlap_end(BoxCollider& other) { leave_drop_target(*this, other.game_object().name); }

void Burger::MoveToPosition() { send_home(*this); }

void Burger::ClickedDestination() {
    // Decided first, since the dustbin needs no customer: only the patty check applies to it.
    const bool toDustbin = dropped_in_dustbin(*this);
    // Nobody takes a bun without a patty, and a customer who has left or wants no burger takes
    // nothing: the burger goes home as it is.
    if (!tikki || (!toDustbin && (!customer || !holds_a_burger(*customer)))) {
        report_feel(game_object(), ItemEvent::Refused);
        MoveToPosition();
        return;
    }
    Australia_Manager* aus = Australia_Manager::_instance.get();
    glide_item(game_object(), toDustbin ? otherObject->position() : customer->game_object().position() + kCustomerHands);
    if (aus) {
        // The plate is counted as free from here on; the guard keeps the count from going below
        // zero.
        if (aus->platesFilledCount > 0) --aus->platesFilledCount;
        aus->clickedBurger = false;
        // Cleared only if it still points here, so another burger touched since then stays
        // pending.
        if (aus->clickedHotDogDestinationFunction.get() == this) aus->clickedHotDogDestinationFunction.reset();
    }
    finish_hand_over(*this, [&] { toDustbin ? ThrowAway() : ServeCustomer(); });
}

// The same two prices as for a sale, without the toppings: a perfect burger with two toppings
// costs perfectBurger here, though it sells for 20 more. Without a stand the price is 0.
std::int32_t Burger::DustbinPrice() const {
    const Australia_Manager* aus = Australia_Manager::_instance.get();
    return aus ? (perfect ? aus->perfectBurger : aus->lessBakedBurger) : 0;
}

void Burger::ThrowAway() { ChargeForDustbin(*this, DustbinPrice()); }

void Burger::ServeCustomer() {
    Australia_Manager* aus = Australia_Manager::_instance.get();
    UIManager* hud = UIManager::_instance.get();
    if (customer)
        LevelSoundManager::play(&LevelSoundManager::customerEat, customer->game_object());
    else
        LevelSoundManager::play(&LevelSoundManager::customerEat);
    CountAchievement(engine(), Statistic::Burgers);
    // Clearing the flag first makes the dustbin lesson open once, after the guided burger is
    // served.
    if (tutorialOn) {
        tutorialOn = false;
        if (hud && hud->tutorialPanelBg) {
            hud->tutorialPanelBg->game_object().set_active(true);
            hud->tutorialPanelBg->OpenPopupAustralia("把烤焦的烤肉放进垃圾箱!", false, false, 7, 1);
        }
    }
    Serving item;
    item.kind = myType;
    item.takesFamilyEntry = true;
    item.patienceBack = perfect ? kServedPerfectPatienceBack : kServedPatienceBack;
    item.price = aus ? (perfect ? aus->perfectBurger : aus->lessBakedBurger) : 0;
    // Each topping adds the same amount, so tomato and cabbage give 10 * 2 = 20 on top of the base
    // price.
    item.extras = kToppingPrice * toppings();
    item.itemPerfect = perfect;
    item.clearsEatableKind = true;
    wrongOrderGiven = customer->Serve(item).wrongKind;
}

// Walks the stack from the bottom, summing the thickness of missing layers. With only cabbage
// missing and 0.2 thick, the patty stays at home while tomato, onion and lid sit 0.2 lower.
void Burger::Restack() {
    const std::array<bool, 4> holds{tikki, cabbage, tomato, onion};
    const std::array<GameObject*, 4> layers{myTikki ? &myTikki->game_object() : nullptr, myCabbage.get(),
                                            myTomato.get(), myOnion.get()};
    float drop = 0;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // Placed from layerHome, not from the current position, so repeated calls do not let the
        // layers sink further. A layer's own absence is added afterwards and lowers only what lies
        // above it.
        if (layers[i]) layers[i]->set_local_position(layerHome[i] - Vec3{0, drop, 0});
        if (!holds[i]) drop += layerThickness[i];
    }
    if (GameObject* top = lid.get()) top->set_local_position({0, -drop, 0});
}

// Back where it started too: the text rises while shown, and the next penalty starts low again.
void Burger::Deactivedustbin() { HideDustbinPenalty(); }

}  // namespace sk
