/*
 * Moves a serving item with the finger, judges a customer as its target, and takes it home when
 * refused.
 */
#include "kitchen/ServingItemMoves.h"

#include "core/Customer.h"
#include "kitchen/Finger.h"
#include "kitchen/ItemFeel.h"
#include "platform/component.h"
#include "platform/game_object.h"

namespace sk {

void follow_finger(Component& item, Vec3 touchPos) {
    const Vec3 p = finger_at_depth_of(item);
    if ((p - touchPos).length() > kDragStartDistance) item.game_object().set_position(p);
}

// An exact match always wins and clears an earlier wrong order. A mismatch counts only while
// nothing is reached, so it never replaces a better find.
void offer_to_customer(const Customer& customer, LevelManager::Orders kind, bool& reached, bool& wrongOrder) {
    if (customer.holds(kind)) {
        reached = true;
        wrongOrder = false;
    } else if (!reached && customer.iHaveAMultipleTypeOrder != LevelManager::Orders::NONE) {
        reached = true;
        wrongOrder = true;
    }
}

Customer* customer_of(GameObject& o) { return o.get<Customer>(); }

void report_refused_drop(GameObject& item, Vec3 home) {
    if ((item.position() - home).length() > kDragStartDistance) report_feel(item, ItemEvent::Refused);
}

Task glide_towards_home(GameObject& item, Vec3 home) {
    float d = (home - item.position()).length();
    // Each frame covers 0.3 units whatever its length. The last tenth is left to the caller, who
    // must set the exact position.
    while (d > 0.1f) {
        const Vec3 here = item.position();
        item.set_position(kServingReturnStepPerFrame >= d ? home : lerp(here, home, kServingReturnStepPerFrame / d));
        d = (home - item.position()).length();
        co_await next_frame();
    }
}

}  // namespace sk
