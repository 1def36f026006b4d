/*
 * Drives a pizza through its two lives, as a base on a plate and as a pizza baking in an oven,
 * told apart by isInOven. A base collects one topping and cheese, is picked by touch, and on
 * reaching an oven passes its type to that oven's own Pizza object and hides itself. The oven's
 * pizza then bakes frame by frame until it is served, thrown away or burnt. Dragging finds a
 * target through the overlap callbacks, while a tap has it written by the stand;
 * ClickedDestination settles the delivery from the target's name. The objects are reused, so
 * on_disable must bring back a clean state.
 */
#include "kitchen/italy/Pizza.h"

#include <algorithm>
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
#include "kitchen/ObjectMotion.h"
#include "kitchen/ServingItemMoves.h"
#include "kitchen/StandKit.h"
#include "kitchen/italy/Italy_Manager.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/sprite_renderer.h"
#include "platform/ui.h"
#include "specials/TutorialPanel.h"

namespace sk {

namespace {

using stand_kit::name_has;
using stand_kit::set_active;

// Null when there is no stand or the list is too short; callers then keep the picture they have.
const std::string* baked_picture(std::size_t k) {
    const Italy_Manager* italy = Italy_Manager::_instance.get();
    return italy && k < italy->pizzaBakedVariations.size() ? &italy->pizzaBakedVariations[k] : nullptr;
}

// Without a HUD or its panel no popup opens, but the callers still move their guide flags on.
void open_step(std::string_view message, std::int32_t posNo, std::int32_t clickToGo) {
    UIManager* hud = UIManager::_instance.get();
    if (!hud || !hud->tutorialPanelBg) return;
    hud->tutorialPanelBg->game_object().set_active(true);
    hud->tutorialPanelBg->OpenPopupItaly(message, false, false, posNo, clickToGo);
}

// Any order with PIZZA in its name will do, so a customer who wants the other kind is not refused
// here; Customer::Serve reports that mismatch as wrongKind.
bool has_pizza_order(const Customer& c) {
    if (!c.orderPlaced) return false;
    return std::any_of(c.myOrder.begin(), c.myOrder.end(), [](LevelManager::Orders o) {
        return LevelManager::name_of(o).find("PIZZA") != std::string_view::npos;
    });
}

}  // namespace

std::span<const InvokeBinding> Pizza::invoke_table() const {
    static constexpr InvokeBinding table[] = {SK_INVOKABLE(Pizza, Deactivedustbin)};
    return table;
}

void Pizza::start() {
    if (!myRenderer) myRenderer = game_object().get<SpriteRenderer>();
    // Scale, position and touch box are recorded once as the resting state: on_disable restores
    // the scale, ClickedDestination the position, and a pick from the oven halves the box from
    // colliderSize.
    myLocalScale = game_object().local_scale();
    myOriginalPos = game_object().position();
    if (const BoxCollider* box = game_object().get<BoxCollider>()) colliderSize = {box->size.x, box->size.y, 1};
}

// Hiding is how a pizza ends its life, so everything that one order left behind is cleared here
// before the object is shown again.
void Pizza::on_disable() {
    perfect = wrongOrderGiven = reachedDestination = isPicked = isBurnt = iAmSelected = startAnimating = false;
    canMove = false;
    // An oven pizza keeps its topping and cheese: it can always be picked.
    if (!isInOven) cheese = vegetable = false;
    if (myToppings) myToppings->game_object().set_active(false);
    set_active(myCheese, false);
    set_active(mySelection, false);
    set_active(error, false);
    // The raw picture matters beyond looks: Bake takes it as the sign that this pizza has not
    // turned ready yet.
    if (const std::string* raw = baked_picture(0); raw && myRenderer) myRenderer->set_picture(*raw);
    // The type is lost here, so IntoOven has to copy it to the oven's pizza before the base is
    // hidden.
    myType = Orders::NONE;
    game_object().set_local_scale(myLocalScale);
    // The next pizza in this oven must start from zero, or it would turn ready or burn too early.
    heatingTimer = 0;
    otherObject.reset();
    customer.reset();
    if (pizzaCompletelyBaked) pizzaCompletelyBaked->stop();
    if (mySmoke) {
        mySmoke->stop();
        mySmoke->game_object().set_active(false);
    }
}

void Pizza::update() {
    // Baking pauses while the pizza is picked and ends for good once it is burnt.
    if (isInOven && !isPicked && !isBurnt) Bake();
}

void Pizza::Bake() {
    heatingTimer += engine().time().delta;
    // The ready window excludes its start and includes its end. If perfectTimer were 5 and
    // burningTimer 10, the pizza would be raw at 5.0, ready at 5.1 and at 10.0, and burning after
    // that.
    if (heatingTimer > perfectTimer && heatingTimer <= burningTimer) {
        // In the guided start the ready pizza itself becomes the next step: tutorialPick allows it
        // to be picked under the popup, and clearing tutorialOn keeps the popup from opening again
        // each frame.
        if (tutorialOn) {
            tutorialPick = true;
            open_step("点击或拖动到客户", 4, 0);
            tutorialOn = false;
        }
        const std::string* raw = baked_picture(0);
        // This branch is reached every frame of the window; the change from the raw to the baked
        // picture makes the sound of readiness, the effect and the flag happen once.
        if (myRenderer && raw && myRenderer->picture_name() == *raw) {
            perfect = true;
            if (pizzaCompletelyBaked) pizzaCompletelyBaked->play();
            if (myToppings) myToppings->game_object().set_active(false);
            set_active(myCheese, false);
            // Any type other than the vegetable pizza gets the baked meat picture.
            if (const std::string* done = baked_picture(myType == Orders::VEG_PIZZA ? 1 : 2))
                myRenderer->set_picture(*done);
            report_feel(game_object(), ItemEvent::Ready);
        }
    } else if (heatingTimer > burningTimer && !TutorialPanel::popupPanelActive) {
        // Under a popup it waits, and burns at once when the popup closes.
        perfect = false;
        if (const std::string* burnt = baked_picture(3); burnt && myRenderer) myRenderer->set_picture(*burnt);
        if (myToppings) myToppings->game_object().set_active(false);
        set_active(myCheese, false);
        // Stops update from calling Bake again, so smoke and feedback start only once.
        isBurnt = true;
        if (pizzaCompletelyBaked) pizzaCompletelyBaked->stop();
        if (mySmoke) {
            mySmoke->game_object().set_active(true);
            mySmoke->play();
        }
        report_feel(game_object(), ItemEvent::Burnt);
    }
}

Vec3 Pizza::finger_world() const { return finger_at_depth_of(*this); }

void Pizza::on_touch_down() {
    Italy_Manager* italy = Italy_Manager::_instance.get();
    if (!italy) return;
    // While a guide popup is open, a finished pizza is held back unless it is the one the guide is
    // about: a base with tutorialOn set, or a pizza with tutorialPick set.
    const bool guidedHold = TutorialPanel::popupPanelActive && !Italy_Manager::tutorialEnd && !tutorialPick &&
                            !(!isInOven && tutorialOn);
    if (!guidedHold && vegetable && cheese) {
        startAnimating = false;
        isPicked = canMove = true;
        // The reset has to come before the pick is recorded, because it clears the very flags and
        // selection set below.
        italy->AllClickedBoolsReset();
        italy->clickedPizzaDestinationFunction = this;
        iAmSelected = true;
        if (isInOven) {
            // The touch box shrinks to half on each side while an oven pizza is held, for example
            // from 2 by 2 to 1 by 1; on_touch_up has it restored.
            if (BoxCollider* box = game_object().get<BoxCollider>())
                box->size = {colliderSize.x / 2, colliderSize.y / 2};
            italy->clickedOvenPizza = true;
        } else {
            italy->clickedPlatePizza = true;
        }
        // Passes the guide on to the first customer, who is the next one to be touched.
        if (tutorialPick && italy->firstCustomer) italy->firstCustomer->tutorialOn = true;
        myTouchPos = finger_world();
        report_feel(game_object(), ItemEvent::Picked);
        return;
    }
    // With the guide over, a popup swallows the touch without showing any refusal.
    if (TutorialPanel::popupPanelActive && Italy_Manager::tutorialEnd) return;
    if (vegetable && cheese) {
        refuse_touch(game_object());  // a finished pizza the guide does not want touched yet
        return;
    }
    // The touch is where a selected topping goes; a base takes one topping and the cheese once.
    const bool takes = ((italy->clickedVeg || italy->clickedNonVeg) && !vegetable) || (italy->clickedCheese && !cheese);
    // Vegetables and meat share one flag, so a base that has either refuses the other. The base is
    // written into the topping before ObjectReached, as that call takes no target.
    if (takes && italy->clickedItemDestinationFunction) {
        italy->clickedItemDestinationFunction->availablePizza = this;
        italy->ObjectReached();
        italy->AllClickedBoolsReset();
    } else {
        // The mark stays until the finger is dragged with a picked pizza or lifted.
        set_active(error, true);
        report_feel(game_object(), ItemEvent::Refused);
    }
}

void Pizza::on_touch_drag() {
    if (!canMove) return;
    set_active(error, false);
    follow_finger(*this, myTouchPos);
}

void Pizza::LandUnderFinger() {
    land_under_finger(*this, reachedDestination, [](Pizza& p) { p.pizzaDestinationAvailable.reset(); });
}

void Pizza::on_touch_up() {
    set_active(error, false);
    if (canMove) {
        // Landing is settled while canMove is still true, since on_overlap ignores a pizza that is
        // not being dragged.
        LandUnderFinger();
        startAnimating = true;
        canMove = false;
        go_where_landed(*this, reachedDestination);
    }
    // Runs for every release, also when nothing was picked, so the box cannot stay halved.
    restore_touch_box(*this);
}

void Pizza::on_overlap(BoxCollider& other) {
    if (!canMove) return;  // only a dragged pizza looks for a destination
    GameObject& o = other.game_object();
    if (isInOven && name_has(o.name, "customer")) {
        Customer* c = o.get<Customer>();
        // A burnt pizza gets no customer as its target; the dustbin remains open to it.
        if (!c || isBurnt) return;
        otherObject = &o;
        customer = c;
        offer_to_customer(*c, myType, reachedDestination, wrongOrderGiven);
    } else if (!isInOven && name_has(o.name, "ovenPlace")) {
        otherObject = &o;
        pizzaDestinationAvailable = o.get<Availability>();
        // A taken oven is remembered as the target but does not count as reached.
        reachedDestination = pizzaDestinationAvailable && pizzaDestinationAvailable->available;
    } else if (name_has(o.name, "dustbin") && Italy_Manager::tutorialEnd) {
        otherObject = &o;
        reachedDestination = true;
        PreviewDustbinCharge(DustbinPrice());
    }
}

void Pizza::on_overlap_end(BoxCollider& other) {
    GameObject& o = other.game_object();
    if (name_has(o.name, "dustbin")) EndDustbinPreview();
    if (name_has(o.name, "customer") || name_has(o.name, "dustbin")) {
        otherObject.reset();
    } else if (name_has(o.name, "ovenPlace")) {
        // Neighbouring ovens can overlap at once. Dragging from oven 1 to oven 2 makes oven 2 the
        // target first, and leaving oven 1 afterwards must not clear it.
        if (otherObject && otherObject.get() != &o) return;
        otherObject.reset();
    } else {
        return;
    }
    reachedDestination = wrongOrderGiven = false;
}

void Pizza::MoveToPosition() {
    // isPicked falls only in the callback, so a pizza sent back to its oven does not bake until
    // then.
    send_home(*this, [this] { isPicked = false; });
}

void Pizza::ClickedDestination() {
    Italy_Manager* italy = Italy_Manager::_instance.get();
    const std::string destination = otherObject ? otherObject->name : std::string{};
    const bool toCustomer = name_has(destination, "customer");
    const bool toOven = name_has(destination, "ovenPlace");
    // Refused: a burnt pizza, a customer who has left or wants no pizza, an oven that is taken.
    // The pizza goes home as it is, still on its plate or in its oven.
    bool refused = false;
    // Only a pizza from an oven can be served; a base from a plate is sent home.
    if (toCustomer) refused = !isInOven || isBurnt || !customer || !has_pizza_order(*customer);
    if (toOven) {
        // The guided pizza goes to the first oven whatever place the touch had found.
        if (tutorialOn && italy && italy->firstOvenAvailabe) pizzaDestinationAvailable = italy->firstOvenAvailabe;
        refused = isInOven || !pizzaDestinationAvailable || !pizzaDestinationAvailable->available;
    }
    // Refusals are settled before anything is freed, so a refused pizza still owns its plate or
    // oven.
    if (refused) {
        reachedDestination = false;
        report_feel(game_object(), ItemEvent::Refused);
        MoveToPosition();
        return;
    }

    if (myContainerCollider) myContainerCollider->set_enabled(true);
    // The place is freed only now that the pizza is sure to leave it.
    if (myPlate && italy) italy->FreePlate(*myPlate);
    if (toCustomer)
        ServeCustomer();
    else if (toOven)
        IntoOven();
    else
        ThrowAway();
    // Whatever was pending is done with: no later touch can deliver this pizza again.
    if (italy && italy->clickedPizzaDestinationFunction.get() == this) {
        italy->clickedPizzaDestinationFunction.reset();
        italy->clickedOvenPizza = italy->clickedPlatePizza = false;
    }
    // on_disable does not restore the position, so it is put back here for the object's next use.
    game_object().set_position(myOriginalPos);
    // Hiding comes last: it clears the type, customer and target that the delivery above still
    // reads.
    game_object().set_active(false);
}

void Pizza::ServeCustomer() {
    Italy_Manager* italy = Italy_Manager::_instance.get();
    glide_item(game_object(), customer->game_object().position() + kCustomerHands);
    CountAchievement(engine(), Statistic::Pizzas);
    LevelSoundManager::play(&LevelSoundManager::customerEat, customer->game_object());
    // The guided serving is the moment the guide moves on to the dustbin; clearing the flag keeps
    // it from opening twice.
    if (tutorialPick) {
        open_step("把烧焦的披萨放进垃圾箱!", 7, 1);
        tutorialPick = false;
    }
    Serving item;
    item.kind = myType;
    item.takesFamilyEntry = true;
    item.patienceBack = perfect ? kServedPerfectPatienceBack : kServedPatienceBack;
    // A pizza served before it was ready has perfect false and earns lessBakedPizza; a ready one
    // earns perfectPizza.
    item.price = italy ? (perfect ? italy->perfectPizza : italy->lessBakedPizza) : 0;
    item.itemPerfect = perfect;
    item.clearsEatableKind = true;
    // The customer's verdict replaces what the tap or the overlap had assumed.
    wrongOrderGiven = customer->Serve(item).wrongKind;
}

void Pizza::IntoOven() {
    Italy_Manager* italy = Italy_Manager::_instance.get();
    Availability& oven = *pizzaDestinationAvailable;
    // Remembered before the flag is cleared, because the oven's pizza inherits it and opens the
    // following step when it is ready.
    const bool guided = tutorialOn;
    if (guided) {
        open_step("等比萨烤好。", 4, 0);
        tutorialOn = false;
    }
    oven.available = false;
    if (!italy) return;
    // One index serves all the oven lists, so pizza, renderer and collider at k must belong to the
    // same oven.
    const auto k = static_cast<std::size_t>(oven.myPositionInArray);
    if (k < italy->ovenPizzas.size())
        if (Pizza* baking = italy->ovenPizzas[k].get()) {
            // Type, cheese and topping are set before the renderer's object is shown, so that
            // baking starts with the right pizza.
            baking->myType = myType;
            baking->tutorialOn = guided;
            set_active(baking->myCheese, true);
            if (baking->myToppings) {
                baking->myToppings->game_object().set_active(true);
                const std::size_t topping = myType == Orders::VEG_PIZZA ? 0 : 1;
                if (topping < italy->pizzaToppings.size())
                    baking->myToppings->set_picture(italy->pizzaToppings[topping]);
            }
        }
    if (k < italy->ovenPizzaRenderer.size() && italy->ovenPizzaRenderer[k])
        italy->ovenPizzaRenderer[k]->game_object().set_active(true);  // showing it starts the baking
    if (k < italy->ovenColliders.size() && italy->ovenColliders[k]) italy->ovenColliders[k]->set_enabled(false);
    glide_item(game_object(), oven.game_object().position());
}

// Matches the price a customer would pay: perfectPizza while the pizza is ready, lessBakedPizza
// for a raw or burnt one, and 0 without a stand.
std::int32_t Pizza::DustbinPrice() const {
    const Italy_Manager* italy = Italy_Manager::_instance.get();
    return italy ? (perfect ? italy->perfectPizza : italy->lessBakedPizza) : 0;
}

void Pizza::ThrowAway() {
    Italy_Manager* italy = Italy_Manager::_instance.get();
    if (italy && italy->dustbin) glide_item(game_object(), italy->dustbin->position());
    // The charge does not depend on the glide: it is made even when the stand has no dustbin
    // object to glide to.
    ChargeForDustbin(*this, DustbinPrice());
}

void Pizza::Deactivedustbin() { HideDustbinPenalty(); }

}  // namespace sk
