/*
 * Drives one counter item from touch to delivery, with its kind flags choosing the branch at each
 * step. A touch makes the item its stand manager's pending choice and arms the drag. Overlaps
 * during the drag raise or drop `reachedDestination`, but the release clears it and tests again
 * what lies under the finger. An accepted drop runs `ClickedDestination`, which needs the target
 * reference already filled, and a refused one goes through `MoveToPosition`. Deliveries change the
 * target, the manager's counts and flags, and the item itself, which then glides home, jumps there
 * or hides.
 */
#include "kitchen/ObjectMotion.h"

#include <algorithm>
#include <string>

#include "core/CountAchievement.h"
#include "core/Customer.h"
#include "core/UIManager.h"
#include "core/progress/ScrambledCounter.h"
#include "fx/LevelSoundManager.h"
#include "kitchen/Availability.h"
#include "kitchen/DropUnderFinger.h"
#include "kitchen/Finger.h"
#include "kitchen/ItemFeel.h"
#include "kitchen/StandKit.h"
#include "kitchen/aus/Australia_Manager.h"
#include "kitchen/aus/Burger.h"
#include "kitchen/china/ChineseUtensils.h"
#include "kitchen/italy/Italy_Manager.h"
#include "kitchen/italy/Pizza.h"
#include "kitchen/us/HotDog.h"
#include "kitchen/us/US_Manager.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/sprite_renderer.h"
#include "specials/TutorialPanel.h"

namespace sk {

namespace {

// Multiplied by the frame time, so the glide takes equally long at any frame rate: a 0.02 s frame
// moves the item 0.3 units.
constexpr float kReturnSpeed = 15;       // world units a second
constexpr float kCokePatienceBack = 15;  // seconds, while other orders remain
constexpr std::int32_t kChilledCokeExtra = 15;  // a bottle from the Italy fridge pays this much more
constexpr float kSauceTiltDegrees = 60;  // a dragged sauce bottle pours
// A handed-over item glides to the customer's hands, a little above the middle of the body.
constexpr Vec3 kHandsUp{0, 0.5f, 0};

using stand_kit::name_has;
using stand_kit::set_active;

}  // namespace

BoxCollider* ObjectMotion::collider() const { return game_object().get<BoxCollider>(); }

Vec3 ObjectMotion::finger_world() const { return finger_at_depth_of(*this); }

// Home, size and touch box are read once here, before any drag can move the item; the return glide
// and the box restored on release rely on them.
void ObjectMotion::start() {
    if (const BoxCollider* box = collider()) colliderSize = {box->size.x, box->size.y, 1};
    myOriginalPos = game_object().position();
    myLocalScale = game_object().local_scale();
}

// Hiding ends the item's whole errand: target, selection and quality flags go, so nothing carries
// over when it is shown again. Plates and bowls also lose their order kind, while the other items
// keep theirs. Deliveries that hide the item must therefore read `customer` and `isChilled` first.
void ObjectMotion::on_disable() {
    isChilled = perfect = reachedDestination = iAmSelected = false;
    customer.reset();
    set_active(mySelection, false);
    if (isNoodlesPlate || isSoupBowl)
        myType = Orders::NONE;
    else if (!isFries)
        game_object().set_local_scale({1, 1, 1});
}

void ObjectMotion::on_touch_down() {
    if (TutorialPanel::popupPanelActive && !tutorialOn && !any_stand_tutorial_end()) {
        refuse_touch(game_object());  // the guide waits for another touch
        return;
    }
    US_Manager* us = US_Manager::_instance.get();
    // Tested before the plain coke branch, which knows only the US and Australia managers and
    // would leave an Italy bottle without a pending choice.
    if (Italy_Manager::_instance && (isCoke || isPizzaItem())) {
        SelectOnItalyStand();
    } else if (isCoke) {
        // An empty place's bottle cannot be taken.
        if (myParentHolder && myParentHolder->available) {
            canMove = false;
            return;
        }
        // The reset comes first in each of these branches, so that whatever it clears cannot undo
        // the choice recorded right after it.
        if (us) {
            us->AllClickedBoolsReset();
            us->clickedItemDestinationFunction = this;
            us->clickedCoke = true;
        } else if (Australia_Manager* aus = Australia_Manager::_instance.get()) {
            aus->AllClickedBoolsReset();
            aus->clickedItemDestinationFunction = this;
            aus->clickedCoke = true;
        }
        iAmSelected = canMove = true;
    } else if (is_noodle_stand_kind()) {
        canMove = true;
        // A refused touch leaves here, before the touch point is taken and the pick-up is
        // reported.
        if (!NoodleStandTouchDown()) return;
    } else {
        // Set whether or not a manager is found below, so these kinds can be dragged even where
        // tapping selects nothing.
        canMove = true;
        if ((isRedSauce || isYellowSauce) && us) {
            us->AllClickedBoolsReset();
            us->clickedItemDestinationFunction = this;
            (isRedSauce ? us->clickedRedSauce : us->clickedYellowSauce) = true;
            iAmSelected = true;
        }
        if (Australia_Manager* aus = Australia_Manager::_instance.get();
            aus && (isTomato || isOnion || isCabbage || isFries)) {
            aus->AllClickedBoolsReset();
            aus->clickedItemDestinationFunction = this;
            (isTomato ? aus->clickedTomato : isOnion ? aus->clickedOnion : isCabbage ? aus->clickedCabbage
                                                                                     : aus->cickedFries) = true;
            iAmSelected = true;
        }
        // The cupcake is dragged only: nothing is selected.
    }
    if (canMove) {
        // The reference point for the whole gesture: the drag threshold and the test for a carried
        // item both measure from here.
        myTouchPos = finger_world();
        report_feel(game_object(), ItemEvent::Picked);
    }
}

void ObjectMotion::on_touch_drag() {
    if (!canMove) return;
    const Vec3 p = finger_world();
    // The distance is measured from the touch-down point, not from the last frame, so a trembling
    // finger does not shift a tapped item. A finger that comes back near its start leaves the item
    // at its last dragged place.
    if ((p - myTouchPos).length() > kDragStartDistance) game_object().set_position(p);
    // The bottle tilts as soon as a drag is reported, even below the move threshold;
    // `MoveToPosition` sets it upright again.
    if (isRedSauce || isYellowSauce) game_object().set_local_euler({0, 0, kSauceTiltDegrees});
}

void ObjectMotion::LandUnderFinger() {
    // Forgets what the drag's own overlaps found. A plain tap then returns with false, and
    // `on_touch_up` sends the item home with its highlight on, ready for a tapped destination.
    reachedDestination = false;
    if (!carried_by_finger(*this, myTouchPos)) return;
    drop_under_finger(*this, [this](BoxCollider& c) {
        // Each candidate starts with no target, so a refused one cannot leave its bun or customer
        // behind for the next. The result tells the search whether to stop here.
        reachedDestination = false;
        otherObject.reset();
        customer.reset();
        availableHotDog.reset();
        availablePizza.reset();
        availableBurger.reset();
        utensil.reset();
        on_overlap(c);
        return reachedDestination;
    });
}

void ObjectMotion::on_touch_up() {
    if (!canMove) return;
    LandUnderFinger();
    const bool sauce = isRedSauce || isYellowSauce;
    // A sauce may have crossed from a free bun onto one that has a sauce since: refuse it there.
    const bool accepted = reachedDestination &&
                          (!sauce || (availableHotDog && !availableHotDog->redSauce && !availableHotDog->yellowSauce)) &&
                          (!isPizzaItem() || PizzaTakesMe());
    if (!accepted) {
        // Let go somewhere that takes nothing: it goes home.
        if ((game_object().position() - myOriginalPos).length() > kDragStartDistance)
            report_feel(game_object(), ItemEvent::Refused);
        MoveToPosition(true);
    } else if (sauce) {
        ClickedDestination();
        // The bottle is not used up: it goes back to its place, without the highlight.
        MoveToPosition(false);
    } else if (isCoke || isCupCake || isNoodlesPlate || isSoupBowl || isFries) {
        ClickedDestination();  // puts the item home or hides it
    } else {
        ClickedDestination();
        iAmSelected = false;
        // Does no more than straighten the item and clear its flag if the delivery has already
        // hidden it.
        MoveToPosition(false);
    }
    canMove = false;
    if (isNoodlesPlate || isSoupBowl)
        if (BoxCollider* box = collider()) box->size = {colliderSize.x, colliderSize.y};
}

// Records the target and only ever raises `reachedDestination`; lowering it is left to
// `on_overlap_end` and to the reset before each candidate on release.
void ObjectMotion::on_overlap(BoxCollider& other) {
    GameObject& o = other.game_object();
    if (isRedSauce || isYellowSauce) {
        if (!name_has(o.name, "hotdog")) return;
        otherObject = &o;
        availableHotDog = o.get<HotDog>();
        // A bun takes one sauce in all, so a red one refuses yellow as well as more red.
        if (availableHotDog && !availableHotDog->redSauce && !availableHotDog->yellowSauce) reachedDestination = true;
    } else if (isCupCake) {
        if (!name_has(o.name, "customer")) return;
        customer = o.get<Customer>();
        if (customer) reachedDestination = true;
    } else if (isPizzaItem()) {
        if (!name_has(o.name, "pizza")) return;
        Pizza* pizza = o.get<Pizza>();
        if (!pizza) return;
        otherObject = &o;
        availablePizza = pizza;
        if (PizzaTakesMe()) reachedDestination = true;
    } else if (isCoke || isFries) {
        if (!name_has(o.name, "customer")) return;
        otherObject = &o;
        customer = o.get<Customer>();
        if (customer && customer->holds(myType)) reachedDestination = true;
    } else if (is_noodle_stand_kind()) {
        NoodleStandOverlap(other);
    } else if (isTomato || isOnion || isCabbage) {
        if (!name_has(o.name, "burger")) return;
        Burger* burger = o.get<Burger>();
        // A burger with `orderBurger` set is not even remembered as a target.
        if (!burger || burger->orderBurger) return;
        otherObject = &o;
        availableBurger = burger;
        // Each topping goes on once: a burger with tomato refuses another tomato but still accepts
        // onion.
        if (!(isTomato ? burger->tomato : isOnion ? burger->onion : burger->cabbage)) reachedDestination = true;
    }
    // The pizza kinds find their targets once their stand is built.
}

void ObjectMotion::on_overlap_end(BoxCollider& other) {
    const std::string& name = other.game_object().name;
    // The level number tells the stand: up to 10, 11 to 20, 21 to 30, and above. On level 5 a
    // sauce gets the tag "hotdog", while a coke gets none and clears on leaving a customer.
    const int level = LevelManager::levelNo;
    // The tag word whose exit drops the remembered target; empty: the kind only clears on leaving
    // a customer (or, on the noodle levels, changes nothing).
    std::string_view tag;
    bool clearsOnCustomer = true;
    if (level <= 10) {
        if (isRedSauce || isYellowSauce) tag = "hotdog";
    } else if (level <= 20) {
        // A cupcake still clears on leaving a customer here: one let go over the street would
        // otherwise feed the last customer it passed.
        clearsOnCustomer = isCupCake;
        if (isNoodlesToCook || isNoodlesVeg)
            tag = "pan";
        else if (isSoupVeg)
            tag = "pot";
        else if ((isNoodlesPlate || isSoupBowl) && myType != Orders::NONE)
            tag = "customer";
    } else if (level <= 30) {
        if (isPizzaVeg || isPizzaNonVeg || isCheese) tag = "pizza";
    } else {
        if (isTomato || isOnion || isCabbage) tag = "burger";
    }
    if (!tag.empty()) {
        // Only leaving the remembered target counts. When the item enters bun B before it has left
        // bun A, `otherObject` is already B, so the exit from A must not cancel B.
        if (name_has(name, tag) && (!otherObject || otherObject.get() == &other.game_object())) {
            otherObject.reset();
            reachedDestination = false;
        }
    } else if (clearsOnCustomer && name_has(name, "customer")) {
        // Only the flag drops; `customer` still points to the one just left.
        reachedDestination = false;
    }
}

void ObjectMotion::MoveToPosition(bool showSelection) {
    game_object().set_local_euler({0, 0, 0});
    reachedDestination = false;
    // A delivery may have hidden the item, and then there is nothing to glide.
    if (!game_object().active_in_hierarchy()) return;
    start_task(ReturnHome(showSelection));
}

Task ObjectMotion::ReturnHome(bool showSelection) {
    GameObject& me = game_object();
    float d = (myOriginalPos - me.position()).length();
    while (d > 0.1f) {
        const float step = kReturnSpeed * engine().time().delta;
        // Dividing the step by the distance gives the fraction to cover: 0.3 of 3 units is 0.1 of
        // the way. A step as long as the rest goes straight home, so a slow frame cannot
        // overshoot.
        me.set_position(step >= d ? myOriginalPos : lerp(me.position(), myOriginalPos, step / d));
        d = (myOriginalPos - me.position()).length();
        co_await next_frame();
    }
    // Read on arrival, not at the start, so an item deselected during the glide stays without a
    // highlight.
    if (iAmSelected && showSelection) set_active(mySelection, true);
    me.set_position(myOriginalPos);
}

// Tests neither `canMove` nor `reachedDestination`, since a tapped destination comes here without
// a drag. The first flag set decides, so an item must carry just one.
void ObjectMotion::ClickedDestination() {
    if (isCoke)
        CokeReachedDestination();
    else if (isYellowSauce)
        YellowSauceReachedDestination();
    else if (isRedSauce)
        RedSauceReachedDestination();
    else if (isCupCake)
        CupCakeReachedDestination();
    else if (isNoodlesToCook)
        NoodlesToCookReachedDestination();
    else if (isNoodlesVeg)
        VegForNoodlesReachedDestination();
    else if (isSoupVeg)
        VegForSoupReachedDestination();
    else if (isNoodlesPlate)
        NoodlesPlateReachedDestination();
    else if (isSoupBowl)
        SoupBowlReachedDestination();
    else if (isPizzaVeg)
        PizzaVegReachedDestination();
    else if (isPizzaNonVeg)
        PizzaNonVegReachedDestination();
    else if (isCheese)
        CheeseReachedDestination();
    else if (isTomato)
        TomatoReachedDestination();
    else if (isOnion)
        OnionReachedDestination();
    else if (isCabbage)
        CabbageReachedDestination();
    else if (isFries)
        FriesReachedDestination();
}

void ObjectMotion::CokeReachedDestination() {
    // A customer who has left or who wants no such coke takes nothing: the bottle goes home.
    if (!customer || !customer->orderPlaced || !customer->holds(myType)) {
        report_feel(game_object(), ItemEvent::Refused);
        MoveToPosition(true);
        return;
    }
    glide_item(game_object(), customer->game_object().position() + kHandsUp);
    US_Manager* us = US_Manager::_instance.get();
    Italy_Manager* italy = Italy_Manager::_instance.get();
    const bool other = engine().random().range_int(0, 6) > 4;  // one time in six
    LevelSoundManager::play(other ? &LevelSoundManager::drink2 : &LevelSoundManager::drink, customer->game_object());
    CountAchievement(engine(), Statistic::Cokes);
    // The counts stop at zero, so a delivery can never push one negative.
    if (us && us->cokesFilled > 0) --us->cokesFilled;
    // Must run before the holder is marked available below; afterwards this test would fail and
    // the Italy count would stay too high.
    if (italy && italy->cokesFilled > 0 && myParentHolder && !myParentHolder->available) --italy->cokesFilled;
    Australia_Manager* aus = Australia_Manager::_instance.get();
    if (aus && aus->cokesFilled > 0) --aus->cokesFilled;
    if (myParentHolder) myParentHolder->available = true;

    Serving item;
    item.kind = myType;
    item.patienceBack = kCokePatienceBack;
    // Later managers override earlier ones, and with none the price is 0. In Italy a `cokePrice`
    // of 20 would give 35 for a chilled bottle.
    item.price = us ? us->cokePrice : 0;
    if (italy) item.price = italy->cokePrice + (isChilled ? kChilledCokeExtra : 0);
    if (aus) item.price = aus->cokePrice;
    item.perfectIfShouldBe = true;
    customer->Serve(item);
    if (us) us->clickedCoke = false;
    if (italy) italy->clickedCoke = italy->clickedChilledCoke = false;
    if (aus) aus->clickedCoke = false;

    game_object().set_position(myOriginalPos);
    // Comes last because `on_disable` clears `customer` and `isChilled`, which the serving above
    // still needs.
    game_object().set_active(false);
}

// Marks the bun, shows the sauce on its plate and ends the pending choice. Without a bun only the
// choice is cleared.
void ObjectMotion::SauceReachedDestination(bool yellow) {
    US_Manager* us = US_Manager::_instance.get();
    HotDog* hotDog = availableHotDog.get();
    if (hotDog) {
        (yellow ? hotDog->yellowSauce : hotDog->redSauce) = true;
        const Availability* slot = hotDog->game_object().get<Availability>();
        if (us && slot) {
            // The cast turns a negative position into a huge number, so the one size check below
            // rejects it as well.
            const auto p = static_cast<std::size_t>(slot->myPositionInArray);
            // Index into `hotDogSauces`: 0 is red, 1 is yellow.
            const std::size_t picture = yellow ? 1 : 0;
            if (p < us->hotDogSaucesOnPlates.size() && us->hotDogSaucesOnPlates[p]) {
                SpriteRenderer& onBun = *us->hotDogSaucesOnPlates[p];
                onBun.game_object().set_active(true);
                if (picture < us->hotDogSauces.size()) onBun.set_picture(us->hotDogSauces[picture]);
            }
        }
        // A bun without a sausage keeps its kind; the sausage sets it when it arrives.
        if (hotDog->tikki) hotDog->myType = yellow ? Orders::HOTDOG_YELLOW : Orders::HOTDOG_RED;
    }
    if (us) (yellow ? us->clickedYellowSauce : us->clickedRedSauce) = false;
}

void ObjectMotion::YellowSauceReachedDestination() { SauceReachedDestination(true); }

void ObjectMotion::RedSauceReachedDestination() { SauceReachedDestination(false); }

void ObjectMotion::CupCakeReachedDestination() {
    // Any customer will do: unlike the coke, the cupcake asks for no matching order.
    if (!customer) {
        report_feel(game_object(), ItemEvent::Refused);
        MoveToPosition(true);
        return;
    }
    glide_item(game_object(), customer->game_object().position() + kHandsUp);
    LevelSoundManager::play(&LevelSoundManager::customerEat, customer->game_object());
    customer->RestorePatience();
    // The new number is stored at once, so a used cupcake stays used. From 2 it falls to 1 and the
    // item is put out again; from 1 it falls to 0 and the item hides.
    MenuManager::cupcakeNo = std::max(0, MenuManager::cupcakeNo - 1);
    set_counter(engine().store(), "Cupcake", MenuManager::cupcakeNo, engine().random());
    if (MenuManager::cupcakeNo <= 0) {
        game_object().set_active(false);
    } else {
        if (newCupcakeCame) newCupcakeCame->play();
        // The same object serves as the next cupcake, so it jumps home instead of gliding back.
        game_object().set_position(myOriginalPos);
        iAmSelected = false;
    }
}

}  // namespace sk
