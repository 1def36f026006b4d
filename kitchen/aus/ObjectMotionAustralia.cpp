// The Australia stand's serving items: tomato, onion and cabbage onto a burger, fries packs to a
// customer, and the burger kind that follows from the toppings.
#include "core/CustomerHandler.h"
#include "core/CountAchievement.h"
#include "core/Customer.h"
#include "core/UIManager.h"
#include "fx/LevelSoundManager.h"
#include "kitchen/Availability.h"
#include "kitchen/ItemFeel.h"
#include "kitchen/ObjectMotion.h"
#include "kitchen/aus/Australia_Manager.h"
#include "kitchen/aus/Burger.h"
#include "platform/engine.h"
#include "specials/TutorialPanel.h"

namespace sk {

namespace {

constexpr float kFriesPatienceBack = 15;  // seconds, while other orders remain
constexpr Vec3 kHandsUp{0, 0.5f, 0};

}  // namespace

LevelManager::Orders ObjectMotion::DefineBurgerType(Burger& myBurger) {
    myBurger.myType = burger_kind(myBurger.tomato, myBurger.onion, myBurger.cabbage);
    return myBurger.myType;
}

void ObjectMotion::ToppingReachedDestination(bool Burger::*has, Ref<GameObject> Burger::*layer) {
    Burger* burger = availableBurger.get();
    if (!burger || burger->*has) return;
    // Delivered: the topping is no longer pending, as a sauce is not once it is on the bun. Left up,
    // after a drag it would wait unseen (no highlight) and land on the next burger the player
    // touched to pick it up, changing its kind.
    if (Australia_Manager* aus = Australia_Manager::_instance.get())
        (isTomato ? aus->clickedTomato : isOnion ? aus->clickedOnion : aus->clickedCabbage) = false;
    burger->*has = true;
    DefineBurgerType(*burger);
    burger->Restack();
    if (const Ref<GameObject>& shown = burger->*layer) shown->set_active(true);
    report_feel(burger->game_object(), ItemEvent::Changed);
}

void ObjectMotion::TomatoReachedDestination() { ToppingReachedDestination(&Burger::tomato, &Burger::myTomato); }

void ObjectMotion::OnionReachedDestination() { ToppingReachedDestination(&Burger::onion, &Burger::myOnion); }

void ObjectMotion::CabbageReachedDestination() { ToppingReachedDestination(&Burger::cabbage, &Burger::myCabbage); }

void ObjectMotion::FriesReachedDestination() {
    // A customer who has left or who wants no fries takes nothing: the pack goes home.
    if (!customer || !customer->orderPlaced || !customer->holds(myType)) {
        report_feel(game_object(), ItemEvent::Refused);
        MoveToPosition(true);
        return;
    }
    glide_item(game_object(), customer->game_object().position() + kHandsUp);
    UIManager* hud = UIManager::_instance.get();
    Australia_Manager* aus = Australia_Manager::_instance.get();
    LevelSoundManager::play(&LevelSoundManager::customerEat, customer->game_object());
    CountAchievement(engine(), Statistic::Fries);
    if (aus && aus->friesFilled > 0) --aus->friesFilled;
    if (myParentHolder) myParentHolder->available = true;

    customer->Serve({.kind = myType,
                     .patienceBack = kFriesPatienceBack,
                     .price = aus ? aus->friesPrice : 0,
                     .perfectIfShouldBe = true});
    if (aus) aus->cickedFries = false;

    game_object().set_position(myOriginalPos);
    game_object().set_active(false);

    if (tutorialOn) {
        // The guided fries of the second day were the last step: the day begins.
        tutorialOn = false;
        if (CustomerHandler::_instance) CustomerHandler::_instance->InitializeCustomer();
        if (hud) {
            if (hud->tutorialPanelBg) engine().destroy(hud->tutorialPanelBg->game_object());
            if (hud->tutorialPanelCanvas) engine().destroy(hud->tutorialPanelCanvas->game_object());
        }
        Australia_Manager::tutorialEnd = true;
    }
}

}  // namespace sk
