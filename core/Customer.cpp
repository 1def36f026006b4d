/*
 * Takes one customer from its walk to the counter through ordering, waiting and leaving, back to
 * the pool. MoveToPosition() carries both walks: arriving ends with orderPlaced set and GetOrder()
 * called, after which update() spends patience and Expressions() shows it. Leaving starts when
 * patience is spent or MoveToEndPosition() is called, and runs Departure() before the first step.
 * Departure() frees the place or hands over to PayOrWalkOff(), which leaves a coin pile or lets
 * the customer go unpaid. coinsSpent, myWaitingTime, perfect and positionTaken carry the visit's
 * result, so they are cleared only once the pay is settled.
 */
#include "core/Customer.h"

#include <algorithm>
#include <string>

#include "core/Coins.h"
#include "core/CountAchievement.h"
#include "core/CustomerHandler.h"
#include "core/Stand.h"
#include "core/StandRegistry.h"
#include "core/UIManager.h"
#include "core/progress/Currency.h"
#include "fx/LevelSoundManager.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/sprite_renderer.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace sk {

namespace {

void set_picture(Ref<SpriteRenderer>& holder, const std::string& picture) {
    if (holder && !picture.empty()) holder->set_picture(picture);
}

// Whether the level's stand puts fries on the boards (only then is the fries place its own).
bool board_has_fries() {
    const StandEntry* stand = stand_of_level(LevelManager::levelNo);
    return stand && stand->boardHasFries;
}

}  // namespace

std::span<const InvokeBinding> Customer::invoke_table() const {
    static constexpr InvokeBinding table[] = {
        SK_INVOKABLE(Customer, GoldAdd),
        SK_INVOKABLE(Customer, Gold_Deactive),
        SK_INVOKABLE(Customer, Disappointment_Off),
    };
    return table;
}

void Customer::start() {
    const PrefStore& store = engine().store();
    if (plateOfEatableOrder) scaleOfEatableOrder = plateOfEatableOrder->local_scale();
    if (drinkingOrder) scaleOfDrinkableOrder = drinkingOrder->local_scale();
    if (fries && board_has_fries()) scaleOfFries = fries->local_scale();
    // radioPurchased is shared by all customers and is only raised here; reset_shared() clears it.
    if (store.has_key("Radio")) radioPurchased = true;
    hasWhistle = store.has_key("Whistle");
    hasbell = store.has_key("Bell");
}

float Customer::patience_left() const {
    // A full patience of zero or less counts as none left, which also keeps the division defined.
    // With 60 seconds in full and 15 used the result is 0.75.
    if (customerWaitingTime <= 0) return 0;
    return 1 - myWaitingTime / customerWaitingTime;
}

bool Customer::holds(Orders kind) const { return std::find(myOrder.begin(), myOrder.end(), kind) != myOrder.end(); }

void Customer::update() {
    const float dt = engine().time().delta;
    if (orderPlaced) {
        // While the guide holds the day, the customer it teaches with waits without losing
        // patience: a new player following the bubbles is never punished for reading them.
        const bool dayRuns = current_stand_tutorial_end();
        if (dayRuns) myWaitingTime += radioPurchased ? dt / 2 : dt;
        // Expressions() caps myWaitingTime at customerWaitingTime, so the test below has to accept
        // equality. Clearing orderPlaced there keeps the next frame from starting the walk again.
        Expressions();
        if (myWaitingTime >= customerWaitingTime && dayRuns) {
            orderPlaced = false;
            if (CustomerHandler* handler = CustomerHandler::_instance.get())
                start_task("MoveToPosition", MoveToPosition(handler->customerEndPosition, false));
        }
    }
    if (!myEyes) return;
    if (orderPlaced) {
        // The overlay shows for half a second in every two and a half.
        eyesTimer += dt;
        if (!eyesFull) {
            if (eyesTimer > 0.5f) {
                myEyes->game_object().set_active(false);
                eyesTimer = 0;
                eyesFull = true;
            }
        } else if (eyesTimer > 2) {
            myEyes->game_object().set_active(true);
            // The picture is chosen as the overlay comes back, so a change of mood waits for the
            // next showing. Of 60 seconds, 29 used give picture 0 and 30 give picture 1.
            set_picture(myEyes, myEyesExpressions[myWaitingTime < customerWaitingTime / 2 ? 0 : 1]);
            eyesTimer = 0;
            eyesFull = false;
        }
    } else if (myEyes->picture_name() != myEyesExpressions[0]) {
        set_picture(myEyes, myEyesExpressions[0]);
    }
}

void Customer::ColorBar(float left) {
    if (waitingSlider) waitingSlider->color = left < 0.5f ? barAngry : left < kWaryFrom ? barWary : barCalm;
}

// Turns the patience used into bar colour, bar length and face. angry_ remembers the side of the
// halfway mark, so effect, voice and shake start once per crossing instead of every frame; the way
// back serves a customer whose patience is refilled.
void Customer::Expressions() {
    myWaitingTime = std::min(myWaitingTime, customerWaitingTime);
    const float f = patience_left();
    ColorBar(f);
    if (f < 0.5f && !angry_) {
        angry_ = true;
        if (angryEffect) angryEffect->play();
        if (mySound) mySound->play_from(game_object());
        start_task("Angry_effect", Angry_effect());
        set_picture(myFacialExpression, expressions[1]);
    } else if (f >= 0.5f && angry_) {
        angry_ = false;
        stop_task("Angry_effect");
        if (angryEffect) angryEffect->stop();
        set_picture(myFacialExpression, expressions[0]);
    }
    if (waitingSlider) {
        GameObject& bar = waitingSlider->game_object();
        const Vec3 s = bar.local_scale();
        bar.set_local_scale({s.x, f, s.z});
    }
}

// Sways the body at one unit per second, turning once it is past 0.04 on either side. The loop
// runs until patience is back at half, when it puts the body to rest at zero, or until stop_task()
// ends it.
Task Customer::Angry_effect() {
    if (!myAnimation) co_return;
    GameObject& body = myAnimation->game_object();
    float x = body.local_position().x;
    float direction = -1;  // starts leftward
    while (true) {
        x += direction * engine().time().delta;
        if (x < -0.04f) direction = 1;
        if (x > 0.04f) direction = -1;
        const Vec3 p = body.local_position();
        body.set_local_position({x, p.y, p.z});
        co_await next_frame();
        if (patience_left() >= 0.5f) {
            body.set_local_position({0, 0, 0});
            co_return;
        }
    }
}

// A walker is sorted below the customers standing at the counter: its face at -1 is still under a
// standing body at 0. Eyes and face stay one above their own body in both states.
void Customer::SetWalkOrders(bool walking) {
    if (myAnimation)
        if (auto* sprite = myAnimation->game_object().get<SpriteRenderer>()) sprite->order = walking ? -2 : 0;
    if (myEyes) myEyes->order = walking ? -1 : 1;
    if (myFacialExpression) myFacialExpression->order = walking ? -1 : 1;
}

void Customer::MoveToEndPosition() {
    // A customer already walking off is not sent again (it would pay twice).
    if (!orderPlaced) return;
    if (CustomerHandler* handler = CustomerHandler::_instance.get())
        start_task("MoveToPosition", MoveToPosition(handler->customerEndPosition, false));
}

Task Customer::MoveToPosition(Vec3 finalPos, bool toOrder) {
    GameObject& o = game_object();
    if (angryEffect) angryEffect->stop();
    // The shake must not be under way when the walk takes the body's resting place.
    stop_task("Angry_effect");
    if (myAnimation) myAnimation->game_object().set_local_position({0, 0, 0});
    SetWalkOrders(true);
    // The collider is off for the walk. This must come before Departure(), because PayOrWalkOff()
    // turns it on again for a customer that leaves unpaid.
    if (myCollider) myCollider->set_enabled(false);
    if (myAnimation) myAnimation->play("walk");

    // Keeping the customer's own height makes the walk level, whatever y the target has.
    finalPos = {finalPos.x, o.position().y, finalPos.z};
    float distance = (finalPos - o.position()).length();
    float speed = 5;
    if (toOrder) {
        iHaveAMultipleTypeOrder = Orders::NONE;
        shouldBePerfectIfServed = false;
        if (angryEffect) angryEffect->stop();
        set_picture(myFacialExpression, expressions[0]);
    } else {
        Departure();
        // leavingWithoutPaying is set inside Departure(), so the speed can be chosen only after
        // it.
        speed = leavingWithoutPaying ? 4.0f : 7.0f;
    }
    // Departure() reads both values for the pay and for lateness, so clearing them earlier would
    // lose the coins.
    coinsSpent = 0;
    myWaitingTime = 0;

    while (distance > 0.1f) {
        const Vec3 p = o.position();
        const float step = speed * engine().time().delta;
        // A step that would reach the target lands exactly on it, so a long frame cannot
        // overshoot. At speed 5 a frame of 0.02 seconds moves 0.1 units, a twentieth of the way
        // when 2 are left.
        o.set_position(step >= distance ? finalPos : p + (finalPos - p) * (step / distance));
        distance = (finalPos - o.position()).length();
        co_await next_frame();
    }

    CustomerHandler* handler = CustomerHandler::_instance.get();
    if (toOrder) {
        if (myCollider) myCollider->set_enabled(true);
        o.set_position(finalPos);
        angry_ = false;
        ColorBar(1);
        if (orderPanel) orderPanel->set_active(true);
        if (orderPanelTween) {
            orderPanelTween->duration = 0.5f;
            orderPanelTween->set_enabled(true);
            orderPanelTween->play_forward();
        }
        orderPlaced = true;
        GetOrder();
    } else {
        if (friesTween && board_has_fries()) friesTween->set_enabled(false);
        if (leavingWithoutPaying && handler) handler->noOfEscapedCustomers += 1;  // got away unpaid
        leavingWithoutPaying = false;
        if (eatableOrderTween) eatableOrderTween->set_enabled(false);
        if (drinkableOrderTween) drinkableOrderTween->set_enabled(false);
        if (orderPanel) orderPanel->set_active(false);
        if (handler) {
            o.set_position({handler->customerStartPosition.x, o.position().y, handler->customerStartPosition.z});
            // Joining the pool at the end of the walk keeps the handler from drawing a customer
            // that is still leaving.
            handler->customerPool.emplace_back(this);
        }
    }
    if (myAnimation) myAnimation->stop();
    SetWalkOrders(false);
    coinsSpent = 0;
    if (engine().random().range_int(0, 7) == 4) LevelSoundManager::play(&LevelSoundManager::come_random, o);
    perfect = false;
}

// Settles the visit while its values still stand. An empty order means everything was served; a
// customer served only in part breaks the row of perfects but still pays for what it got.
void Customer::Departure() {
    orderPlaced = false;
    PrefStore& store = engine().store();
    CustomerHandler* handler = CustomerHandler::_instance.get();
    if (!myOrder.empty()) {
        Stand::noOfPerfects = 0;  // patience ran out
    } else {
        // The thousandth customer also brings five gold bars at once, besides the reward to
        // claim; the mark and the bars reach the file together.
        PrefBatch served(store);
        // Bit 2 is the third tier and comes back only from the call that first reaches it, so the
        // bars are given once.
        if (CountAchievement(engine(), Statistic::Customers) & 0b100) add_golds(store, 5, engine().random());
        set_picture(myFacialExpression, expressions[0]);
    }

    if (coinsSpent < 1) {
        // Nothing was served: the place is free at once.
        if (handler) {
            // The place goes back first, since ReportIfCounterEmpty() counts the free places.
            handler->GivePlaceBack(positionTaken);
            if (handler->timerStopped) handler->ReportIfCounterEmpty();
        }
    } else {
        // Lateness costs 5 coins from orders under 11 or marked shouldBePerfectIfServed, 10 from
        // the others, and nothing when perfect: 8 becomes 3, 14 becomes 4, and 3 becomes -2,
        // raised to 0 below. perfect is dropped after that test, so a late perfect service keeps
        // its coins but not its place in the row.
        if (myWaitingTime > customerWaitingTime / 2) {
            // Served late.
            if (!perfect) coinsSpent -= (shouldBePerfectIfServed || coinsSpent < 11) ? 5 : 10;
            perfect = false;
            // However small the order, a late customer never takes coins from the player.
            coinsSpent = std::max(0, coinsSpent);
        }
        PayOrWalkOff();
    }

    if (myEyes) myEyes->game_object().set_active(false);
    // Given up only after PayOrWalkOff(), which needs the number to free the place or find its
    // pile.
    positionTaken = -1;
    myOrder.clear();
    // Nothing is left to serve, so no item may take this customer for another of its kind.
    iHaveAMultipleTypeOrder = Orders::NONE;
    if (orderPanelTween) {
        orderPanelTween->duration = 0.15f;
        orderPanelTween->set_enabled(true);
        orderPanelTween->play_reverse();
    }
    shouldBePerfectIfServed = false;
}

void Customer::PayOrWalkOff() {
    CustomerHandler* handler = CustomerHandler::_instance.get();
    UIManager* hud = UIManager::_instance.get();
    PrefStore& store = engine().store();
    Random& r = engine().random();
    if (!handler) return;

    // The count is the day's customers so far, not this customer's own number. From 4 to 16 a
    // walk-off is possible while the clock runs: certain at 15 and 16, otherwise one chance in
    // three with the default list, of which only the length matters.
    const std::int32_t n = handler->noOfCustomers;
    const bool walksOff = handler->canBeAnUnPayingCustomer && n >= 4 && n <= 16 && handler->gameTimer > 0 &&
                          (n == 15 || n == 16 || r.range_int(0, static_cast<int>(randomListToDecideNoPay.size())) == 0);
    if (walksOff) {
        if (myCollider) myCollider->set_enabled(true);  // the player can still catch it
        if (store.has_key("Whistle")) {
            LevelSoundManager::play(&LevelSoundManager::whistle, game_object());
            if (hud) {
                if (hud->whistle) hud->whistle->set_local_scale({1.2f, 1.2f, 0});
                if (hud->blow) hud->blow->set_active(true);
                hud->invoke("WhistleInitialpos", 1.2);
            }
        }
        handler->noOfUnpayingCustomers += 1;
        if (handler->noOfUnpayingCustomers >= handler->maxNoOfUnpayableCustomers)
            handler->canBeAnUnPayingCustomer = false;
        leavingWithoutPaying = true;
        // Kept apart because MoveToPosition() clears coinsSpent as soon as Departure() returns.
        coinsWithoutPaying = coinsSpent;
        handler->GivePlaceBack(positionTaken);
        return;
    }

    // The place number also picks the pile. A paying customer does not give its place back here,
    // as the pile now occupies it.
    if (positionTaken < 0 || static_cast<std::size_t>(positionTaken) >= handler->coinImages.size()) return;
    Coins* pile = handler->coinImages[static_cast<std::size_t>(positionTaken)].get();
    if (!pile) return;
    if (r.range_int(0, 7) != 0) {
        pile->myAmount = coinsSpent;
        pile->bonusVal = 0;
    } else {
        // One payment in seven adds a bonus: in full for a perfect service, otherwise half rounded
        // up, so a base of 5 gives 3. The pile's amount holds both while its text shows the order
        // alone: 8 coins with that bonus make 11, under "+8".
        const std::int32_t base = hud ? std::max(0, hud->Bonus_coin) : 0;
        const std::int32_t bonus = perfect ? base : (base + 1) / 2;
        pile->bonusVal = bonus;
        pile->myAmount = bonus + coinsSpent;
    }
    if (pile->perfectText) pile->perfectText->set_active(perfect);
    pile->game_object().set_active(true);

    if (perfect) {
        // noOfPerfects is shared by all customers, so the row runs across the whole counter and
        // one imperfect payment ends it.
        Stand::noOfPerfects += 1;
        CountAchievement(engine(), Statistic::Perfects);
        if (Stand::noOfPerfects >= 5) {
            // Five perfect services in a row earn a gold bar.
            if (hud && hud->gold_Collected) {
                // Switching off first makes an object that is still showing start afresh.
                hud->gold_Collected->set_active(false);
                hud->gold_Collected->set_active(true);
            }
            invoke("GoldAdd", 1.5);
            invoke("Gold_Deactive", 1.5);
            Stand::noOfPerfects = 0;
        }
    } else {
        Stand::noOfPerfects = 0;
    }
    if (pile->coinCollected) pile->coinCollected->play();
    pile->positionTaken = positionTaken;
    if (pile->addValue) pile->addValue->set_text("+" + std::to_string(coinsSpent));
}

void Customer::GoldAdd() {
    PrefStore& store = engine().store();
    const std::int32_t golds = add_golds(store, 1, engine().random());
    if (UIManager* hud = UIManager::_instance.get(); hud && hud->goldText)
        hud->goldText->set_text(std::to_string(golds));
    LevelSoundManager::play(&LevelSoundManager::coinAdd);
}

void Customer::Gold_Deactive() {
    if (UIManager* hud = UIManager::_instance.get(); hud && hud->gold_Collected) hud->gold_Collected->set_active(false);
}

void Customer::Disappointment_Off() {
    if (disappointment) disappointment->set_active(false);
}

}  // namespace sk
