#include "core/Thief.h"

#include <algorithm>

#include "core/Coins.h"
#include "core/CountAchievement.h"
#include "core/CustomerHandler.h"
#include "core/LevelManager.h"
#include "core/Stand.h"
#include "core/StandRegistry.h"
#include "core/UIManager.h"
#include "core/progress/ScrambledCounter.h"
#include "core/progress/SpecialItemCounts.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/physics.h"

namespace sk {

namespace {

// From the day its stand names (the eighth US day, the seventh elsewhere) to the stand's last.
bool thief_level(int level) {
    const StandEntry* stand = stand_of_level(level);
    return stand && level >= stand->firstLevel + stand->thiefFromDay - 1;
}

// A theft on one of the thief days of a stand whose thefts bring the handcuff offer back.
bool theft_brings_handcuff_offer(int level) {
    const StandEntry* stand = stand_of_level(level);
    return stand && stand->thiefBringsHandcuffOffer && thief_level(level);
}

// Whether a box reaches into the game's 16:9 frame of the street (what every screen shows).
bool in_view_of(const Camera& cam, const Rect& box) {
    const float halfH = cam.orthographic_size;
    const float halfW = halfH * kDesignWidth / kDesignHeight;
    const Rect frame{cam.position.x - halfW, cam.position.y - halfH, cam.position.x + halfW, cam.position.y + halfH};
    return box.overlaps(frame);
}

}  // namespace

bool Thief::in_view(const Rect& box) const { return in_view_of(engine().camera(), box); }

std::span<const InvokeBinding> Thief::invoke_table() const {
    static constexpr InvokeBinding table[] = {
        SK_INVOKABLE(Thief, Condition),
        SK_INVOKABLE(Thief, bringThiefIn),
        SK_INVOKABLE(Thief, bringThiefAgain),
    };
    return table;
}

void Thief::awake() { _instance = this; }

void Thief::start() {
    touch_ = game_object().get<BoxCollider>();
    invoke_repeating("Condition", 1, 1);
}

void Thief::update() {
    // The thief takes touches over what it passes only while a touch can catch it: without
    // handcuffs, or once caught, a tap goes to the customer or the pile behind it. Waiting off
    // the street (which a screen wider than the game's frame may reach) it has not come yet.
    const bool catchable = SpecialItemCounts::handcuffNo > 0 && !isCaught && touch_ && in_view(touch_->world_box());
    if (touch_ && touch_->enabled() != catchable) touch_->set_enabled(catchable);
}

void Thief::Condition() {
    if (thief_level(LevelManager::levelNo) && Coins::visible >= 4) bringThiefIn();
}

void Thief::bringThiefIn() {
    PrefStore& store = engine().store();
    if (store.get_int("HandCuffTut", 0) == 1) {
        // Handcuffs were bought and their use not yet shown: the stand explains them now.
        if (Stand* stand = Stand::loaded(); stand && stand->TheifPanel) stand->TheifPanel->set_active(true);
        store.set_int("HandCuffTut", 2);
    }
    // A walk already under way keeps counting its places down, so piles that appear behind the
    // thief stay safe.
    if (!is_task_running("MoveToPosition")) reachedPos = 4;
    isCaught = false;
    bringThief = true;
    if (CustomerHandler* handler = CustomerHandler::_instance.get())
        start_task("MoveToPosition", MoveToPosition(handler->customerEndPosition));

    if (SpecialItemCounts::handcuffNo <= 0 && store.get_int("handcuffPanel", 0) != 2 && coinsStolen >= 1 &&
        theft_brings_handcuff_offer(LevelManager::levelNo)) {
        invoke("bringThiefAgain", 9);
        store.set_int("handcuffPanel", 2);
    }
}

void Thief::bringThiefAgain() {
    if (UIManager* hud = UIManager::_instance.get()) hud->Handcuff();
}

Task Thief::MoveToPosition(Vec3 finalPos) {
    GameObject& o = game_object();
    speed = 2;
    float distance = (finalPos - o.position()).length();
    if (distance <= 0.1f) co_return;  // already across: the thief crosses once per scene
    while (distance > 0.1f) {
        CustomerHandler* handler = CustomerHandler::_instance.get();
        if (reachedPos >= 0 && !isCaught && o.position().x < coinsPos[static_cast<std::size_t>(reachedPos)].x) {
            if (handler && static_cast<std::size_t>(reachedPos) < handler->coinImages.size()) {
                Coins* pile = handler->coinImages[static_cast<std::size_t>(reachedPos)].get();
                if (pile && pile->CanBeTaken()) {
                    coinsStolen += std::max(0, pile->myAmount);
                    pile->CoinsStolen();
                }
            }
            reachedPos -= 1;
        }
        const Vec3 p = o.position();
        const Vec3 to = finalPos - p;
        const float step = speed * engine().time().delta;
        o.set_position(step >= distance ? finalPos : p + to * (step / distance));
        distance = (finalPos - o.position()).length();
        co_await next_frame();
    }
}

void Thief::on_touch_down() {
    // Without handcuffs nothing happens; a thief already caught takes nothing more and pays nothing twice.
    if (SpecialItemCounts::handcuffNo <= 0 || isCaught) return;
    if (!touch_ || !in_view(touch_->world_box())) return;  // it has not come yet
    SpecialItemCounts::handcuffNo -= 1;
    PrefStore& store = engine().store();
    UIManager* hud = UIManager::_instance.get();
    // The pair of handcuffs spent and the thief counted reach the file together.
    PrefBatch caught(store);

    CountAchievement(engine(), Statistic::Thieves);

    if (CustomerHandler* handler = CustomerHandler::_instance.get())
        game_object().set_position(handler->customerEndPosition);
    speed = 35;
    isCaught = true;

    if (hud) {
        hud->totalCoins += coinsStolen;
        hud->CallIncrementCoint();
        if (hud->coincollect) hud->coincollect->play();
    }
    set_counter(store, "Handcuff", SpecialItemCounts::handcuffNo, engine().random());
    if (Stand* stand = Stand::loaded(); stand && SpecialItemCounts::handcuffNo <= 0 && stand->handcuff)
        stand->handcuff->set_active(false);
}

}  // namespace sk
