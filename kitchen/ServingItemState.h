#pragma once
// What the serving items (the hot dog, the burger, the pizza) each know of themselves while they
// wait, are carried and are handed over: the moves they share (kitchen/ServingItemMoves.h) read
// and write these. Each item adds its own recipe and says what its kind (`myType`) may be.
#include "core/LevelManager.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace sk {

class Availability;
class Customer;

struct ServingItemState {
    bool wrongOrderGiven = false;  // the customer takes it as another kind of its family (half price)
    Ref<Customer> customer;        // the customer it is dropped on or sent to
    Ref<Availability> myPlate;     // the place that holds it, freed when it leaves
    Vec3 myOriginalPos, myTouchPos;
    LevelManager::Orders myType = LevelManager::Orders::NONE;  // NONE while it holds nothing yet
    bool perfect = false;
    bool iAmSelected = false;
    Vec3 myLocalScale{1, 1, 1};
    Ref<GameObject> mySelection;  // the glow ring while picked
    bool tutorialOn = false;
    Vec3 colliderSize{1, 1, 1};  // its whole touch box; carried, it is halved
    bool canMove = false;         // held by the finger
    Ref<GameObject> otherObject;  // the drop target: a customer, the dustbin (an oven or plate for a pizza)
};

}  // namespace sk
