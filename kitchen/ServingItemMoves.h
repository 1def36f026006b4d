#pragma once
// The moves the stands' serving items (the hot dog, the burger, the pizza) share: one follows the
// finger once the finger has gone far enough from where it came down, lands on a customer who
// wants it, and glides home when it is let go where nothing takes it.
#include "core/LevelManager.h"
#include <cstdint>
#include <string>
#include <utility>

#include "kitchen/DayCoins.h"
#include "kitchen/DropUnderFinger.h"
#include "kitchen/ItemFeel.h"
#include "kitchen/StandKit.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/task.h"

namespace sk {

class Component;
class Customer;
class GameObject;

// A served item gives the customer back this much patience, more when it was made perfectly.
inline constexpr float kServedPerfectPatienceBack = 30;
inline constexpr float kServedPatienceBack = 20;
// A handed-over item glides to the customer's hands, a little above the middle of the body.
inline constexpr Vec3 kCustomerHands{0, 0.5f, 0};

// A serving item glides home by a fixed step each frame: 15 units a second over a 0.02 s step.
inline constexpr float kServingReturnStepPerFrame = 15 * 0.02f;

// Moves `item` under the finger once the finger is far enough from `touchPos`.
void follow_finger(Component& item, Vec3 touchPos);

// An item of `kind` over `customer`: it lands when the customer wants that kind, or (as a wrong
// order) when the customer has an order of several kinds and nothing better was found yet.
void offer_to_customer(const Customer& customer, LevelManager::Orders kind, bool& reached, bool& wrongOrder);

// Let go where nothing takes it: a drop that carried it away from home is refused.
void report_refused_drop(GameObject& item, Vec3 home);

// A carried item let go: each place under the finger, nearest first, is offered to the item's own
// overlap test (with what an earlier test found forgotten, and whatever `forgetMore` forgets)
// until one takes it; `reached` says whether one did. A touch that never carried it lands nowhere.
template <class Item, class ForgetMore>
void land_under_finger(Item& item, bool& reached, ForgetMore&& forgetMore) {
    reached = item.wrongOrderGiven = false;
    if (!carried_by_finger(item, item.myTouchPos)) return;
    drop_under_finger(item, [&](BoxCollider& c) {
        reached = item.wrongOrderGiven = false;
        item.otherObject.reset();
        item.customer.reset();
        forgetMore(item);
        item.on_overlap(c);
        return reached;
    });
}

template <class Item>
void land_under_finger(Item& item, bool& reached) {
    land_under_finger(item, reached, [](Item&) {});
}

// A let-go item that `reached` a place goes there (`ClickedDestination`); else it goes home and
// says a drop that carried it away was refused.
template <class Item>
void go_where_landed(Item& item, bool reached) {
    if (reached) {
        item.ClickedDestination();
    } else {
        report_refused_drop(item.game_object(), item.myOriginalPos);
        item.MoveToPosition();
    }
}

// A carried item let go: it lands where it was dropped, or goes home.
template <class Item>
void let_go(Item& item, bool& reached) {
    land_under_finger(item, reached);
    go_where_landed(item, reached);
}

// A touch on a bun with nothing in it yet: it stays put, `error` shows why, and the stand forgets
// it as the place a pending item was going to.
template <class Item, class Stand>
void refuse_pickup(Item& item, Stand& stand, const Ref<GameObject>& error) {
    stand.clickedHotDogDestinationFunction.reset();
    item.canMove = false;
    if (error) error->set_active(true);
    report_feel(item.game_object(), ItemEvent::Refused);
}

// A touch that takes hold of the item: the stand's other choices are dropped, `held` says this kind
// is in hand, and the item's touch area shrinks so that what lies under it can be reached.
template <class Item, class Stand>
void pick_up(Item& item, Stand& stand, bool& held) {
    if (item.tutorialOn && stand.firstCustomer) stand.firstCustomer->tutorialOn = true;
    stand.AllClickedBoolsReset();
    held = true;
    if (BoxCollider* box = item.game_object().template get<BoxCollider>())
        box->size = {item.colliderSize.x / 2, item.colliderSize.y / 2};
    item.iAmSelected = true;
    report_feel(item.game_object(), ItemEvent::Picked);
}

// The customer whose body `o` is, or none.
Customer* customer_of(GameObject& o);

// A dragged bun over `o`, a customer's body: it now aims at that customer, whom it returns (none
// when `o` carries no customer, and then the bun aims at nothing new).
template <class Item>
Customer* aim_at_customer(Item& item, GameObject& o) {
    Customer* c = customer_of(o);
    if (!c) return nullptr;
    item.otherObject = &o;
    item.customer = c;
    return c;
}

// The finger has let go: the touch area a pick-up halved is whole again.
template <class Item>
void restore_touch_box(Item& item) {
    if (BoxCollider* box = item.game_object().template get<BoxCollider>())
        box->size = {item.colliderSize.x, item.colliderSize.y};
}

// A held item follows the finger.
template <class Item>
void drag_if_held(Item& item) {
    if (!item.canMove) return;
    follow_finger(item, item.myTouchPos);
}

// The finger lifts: `error` hides, and a held item lands or goes home.
template <class Item>
void release(Item& item, const Ref<GameObject>& error) {
    if (error) error->set_active(false);
    if (item.canMove) {
        let_go(item, item.reachedCustomer);
        item.canMove = false;
    }
}

// A bun handed over: its plate is free again, `use` serves it or throws it away, and it hides at
// home (hiding frees the bun's own slot and clears it).
template <class Item, class Use>
void finish_hand_over(Item& item, Use&& use) {
    if (item.myPlate) item.myPlate->available = true;
    use();
    item.game_object().set_position(item.myOriginalPos);
    item.game_object().set_active(false);
}

// Glides `item` towards `home` until it is within a tenth of a unit (the caller then puts it there).
Task glide_towards_home(GameObject& item, Vec3 home);

// Glides a let-go item home and puts it there; `arrived` runs on the way in, before an item still
// picked shows its highlight again.
template <class Item, class Arrived>
Task glide_item_home(Item& item, Arrived arrived) {
    co_await glide_towards_home(item.game_object(), item.myOriginalPos);
    arrived();
    if (item.iAmSelected && item.mySelection) item.mySelection->set_active(true);
    item.game_object().set_position(item.myOriginalPos);
}

// Sends a let-go item home, when it is on the street at all.
template <class Item, class Arrived>
void send_home(Item& item, Arrived arrived) {
    if (item.game_object().active_in_hierarchy()) item.start_task(glide_item_home(item, std::move(arrived)));
}

template <class Item>
void send_home(Item& item) {
    send_home(item, [] {});
}

// The dragged item is over the dustbin: let go there it is thrown away, and the player sees what
// that costs.
template <class Item>
void over_dustbin(Item& item, GameObject& dustbin, std::int32_t price) {
    item.otherObject = &dustbin;
    item.reachedCustomer = true;
    PreviewDustbinCharge(price);
}

// The item was let go over the dustbin (else over a customer).
template <class Item>
bool dropped_in_dustbin(const Item& item) {
    return item.otherObject && stand_kit::name_has(item.otherObject->name, "dustbin");
}

// The item leaves a customer or the dustbin while dragged: it would land there no more, and the
// dustbin's charge preview ends.
template <class Item>
void leave_drop_target(Item& item, const std::string& name) {
    if (stand_kit::name_has(name, "customer") || stand_kit::name_has(name, "dustbin"))
        item.reachedCustomer = item.wrongOrderGiven = false;
    if (stand_kit::name_has(name, "dustbin")) EndDustbinPreview();
}

}  // namespace sk
