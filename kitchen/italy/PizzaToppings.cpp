// The Italy stand's simple items: the vegetable and meat toppings and the cheese go onto a base on
// a plate (one topping, then or before the cheese), and a touched coke, topping or cheese becomes
// the stand's pending item.
#include "core/UIManager.h"
#include "kitchen/Availability.h"
#include "kitchen/ItemFeel.h"
#include "kitchen/ObjectMotion.h"
#include "kitchen/italy/Italy_Manager.h"
#include "kitchen/italy/Pizza.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"
#include "specials/TutorialPanel.h"

namespace sk {

namespace {

void open_step(std::string_view message, std::int32_t posNo) {
    UIManager* hud = UIManager::_instance.get();
    if (!hud || !hud->tutorialPanelBg) return;
    hud->tutorialPanelBg->game_object().set_active(true);
    hud->tutorialPanelBg->OpenPopupItaly(message, false, false, posNo, 0);
}

// Puts a topping on the base: its kind and its picture.
void top_with(Pizza& pizza, LevelManager::Orders kind, std::size_t picture) {
    // Without a stand, or with too short a list, the topping keeps its old picture, but the kind
    // is set all the same.
    const Italy_Manager* italy = Italy_Manager::_instance.get();
    pizza.myType = kind;
    pizza.vegetable = true;
    if (pizza.myToppings) {
        pizza.myToppings->game_object().set_active(true);
        if (italy && picture < italy->pizzaToppings.size()) pizza.myToppings->set_picture(italy->pizzaToppings[picture]);
    }
    report_feel(pizza.game_object(), ItemEvent::Changed);
}

}  // namespace

// Needs an existing Italy stand, as the instance is used without a null test. The flags raised
// here are what Pizza::on_touch_down reads to decide whether a touched base takes the item.
void ObjectMotion::SelectOnItalyStand() {
    Italy_Manager* italy = Italy_Manager::_instance.get();
    // An empty place's bottle cannot be taken.
    if (isCoke && myParentHolder && myParentHolder->available) {
        canMove = false;
        return;
    }
    // Must come before the item registers itself, or its own flags would be cleared as well.
    italy->AllClickedBoolsReset();
    italy->clickedItemDestinationFunction = this;
    // One kind is chosen in a fixed order: coke, then vegetables, then meat; whatever is left
    // counts as cheese.
    if (isCoke) {
        italy->clickedCoke = true;
        italy->clickedChilledCoke = isChilled;
    } else {
        (isPizzaVeg ? italy->clickedVeg : isPizzaNonVeg ? italy->clickedNonVeg : italy->clickedCheese) = true;
    }
    iAmSelected = canMove = true;
}

// Refuses pizzas in ovens and hidden bases. A base with meat on it turns vegetables away but still
// takes cheese if it has none.
bool ObjectMotion::PizzaTakesMe() const {
    const Pizza* pizza = availablePizza.get();
    if (!pizza || pizza->isInOven || !pizza->game_object().active_in_hierarchy()) return false;
    return isCheese ? pizza->TakesCheese() : pizza->TakesTopping();
}

// A refused topping changes nothing, so it stays selected as far as this method goes. In the
// guided level the turn passes on through tutorialOn: vegetables, cheese, first base, then the
// oven's pizza.
void ObjectMotion::PizzaVegReachedDestination() {
    Italy_Manager* italy = Italy_Manager::_instance.get();
    Pizza* pizza = availablePizza.get();
    if (!pizza || !PizzaTakesMe()) return;
    top_with(*pizza, Orders::VEG_PIZZA, 0);
    if (italy) italy->clickedVeg = false;
    if (tutorialOn) {
        tutorialOn = false;
        if (italy && italy->cheese) italy->cheese->tutorialOn = true;
        open_step("把芝士放在披萨底上。", 2);
    }
}

void ObjectMotion::PizzaNonVegReachedDestination() {
    Italy_Manager* italy = Italy_Manager::_instance.get();
    Pizza* pizza = availablePizza.get();
    if (!pizza || !PizzaTakesMe()) return;
    if (italy) italy->clickedNonVeg = false;
    // This kind later selects topping picture 1 in IntoOven and baked picture 2 in Bake.
    top_with(*pizza, Orders::NON_VEG_PIZZA, 1);
}

// Works before or after the topping; the base can be picked up once both are on.
void ObjectMotion::CheeseReachedDestination() {
    Italy_Manager* italy = Italy_Manager::_instance.get();
    Pizza* pizza = availablePizza.get();
    if (!pizza || !PizzaTakesMe()) return;
    if (italy) italy->clickedCheese = false;
    if (pizza->myCheese) pizza->myCheese->set_active(true);
    pizza->cheese = true;
    report_feel(pizza->game_object(), ItemEvent::Changed);
    if (tutorialOn) {
        tutorialOn = false;
        // The mark lets the base be picked up while the panel is open, and makes
        // ClickedDestination send it to the first oven.
        if (italy && italy->firstPizza) italy->firstPizza->tutorialOn = true;
        open_step("轻敲或拖拽比萨饼到烤箱", 3);
    }
}

}  // namespace sk
