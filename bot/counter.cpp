#include "bot/counter.h"

#include <algorithm>
#include <cmath>

#include "bot/us/tuning.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace sk {

using namespace us_tuning;

void CounterHand::watch(const UsSeen& seen, double now) {
    const double dt = last_watch_ < 0 ? 0 : now - last_watch_;
    last_watch_ = now;
    for (std::size_t n = 0; n < seen.customers.size(); ++n) {
        const CustomerSeen& c = seen.customers[n];
        speed_x_[n] = dt > 0 ? static_cast<float>((c.world.x - last_x_[n]) / dt) : 0.0f;
        last_x_[n] = c.world.x;
        if (!c.present) served_[n] = false;  // gone: the next time it comes it is someone new
    }
    thief_speed_x_ = dt > 0 ? static_cast<float>((seen.thief_world.x - thief_last_x_) / dt) : 0.0f;
    thief_last_x_ = seen.thief_world.x;
}

std::optional<PointerAction> CounterHand::catch_runaways(const BotView& view, const UsSeen& seen, const BotMoment& at) {
    const float lead = static_cast<float>(at.lands_in) + kTapLead;  // aim where the walker will be
    for (std::size_t n = 0; n < seen.customers.size(); ++n) {
        const CustomerSeen& c = seen.customers[n];
        const float speed = std::abs(speed_x_[n]);
        if (!c.present || !c.leaving || !served_[n] || speed < kRunawayMinSpeed || speed > kRunawayMaxSpeed) continue;
        const Vec3 ahead = c.world + Vec3{speed_x_[n] * lead, 0, 0};
        if (std::abs(ahead.x) > kReachX) continue;  // out of reach before the finger lands
        const std::optional<Vec2> spot = view.clear_spot_on(view.engine().resolve(c.id), ahead);
        if (!spot) continue;  // hidden behind the queue for now: look again next frame
        served_[n] = false;   // one try
        return PointerAction::tap(*spot, "catch a customer who did not pay");
    }
    if (seen.thief_on_counter && seen.handcuffs_shown) {
        const Vec3 ahead = seen.thief_world + Vec3{thief_speed_x_ * lead, 0, 0};
        return PointerAction::tap(view.screen_point(ahead), "catch the thief");
    }
    return std::nullopt;
}

std::optional<PointerAction> CounterHand::answer_offer(const BotView& view, const UsSeen& seen) {
    if (!seen.offer) return std::nullopt;
    // A free trial is taken; anything that costs is declined.
    const GameObject* button =
        BotView::below(seen.offer, seen.offer_name == "BellPopupPanel" ? "Panel/TryButton" : "Panel/Close");
    if (!BotView::shown(button)) button = BotView::below(seen.offer, "Panel/Close");
    if (BotView::shown(button)) return PointerAction::tap(view.screen_point(*button), "answer the offer");
    return std::nullopt;
}

std::optional<PointerAction> CounterHand::collect_coins(const UsSeen& seen) {
    int best = -1;
    for (std::size_t p = 0; p < seen.piles.size(); ++p) {
        const PileSeen& pile = seen.piles[p];
        if (pile.shown && pile.at_home && (best < 0 || pile.amount > seen.piles[static_cast<std::size_t>(best)].amount))
            best = static_cast<int>(p);
    }
    if (best < 0) return std::nullopt;
    return PointerAction::tap(seen.piles[static_cast<std::size_t>(best)].screen, "collect coins");
}

int CounterHand::free_places(const UsSeen& seen) {
    std::array<bool, UsSeen::kPlaces> taken{};
    for (const auto& c : seen.customers)
        if (c.seated && c.place >= 0) taken[static_cast<std::size_t>(c.place)] = true;
    for (std::size_t p = 0; p < seen.piles.size(); ++p)
        if (seen.piles[p].shown) taken[p] = true;
    int n = 0;
    for (const bool t : taken) n += t ? 0 : 1;
    // Someone walking in is about to take a place too.
    for (const auto& c : seen.customers)
        if (c.present && !c.seated && !c.leaving) --n;
    return std::max(0, n);
}

std::optional<PointerAction> CounterHand::after_day(const BotView& view, const UsSeen& seen) {
    const GameObject* button =
        view.find(seen.day_won ? "HUD/GameOverPanel/Panel/NextButton" : "HUD/GameOverPanel/Panel/RestartButton");
    if (!BotView::shown(button)) return std::nullopt;
    return PointerAction::tap(view.screen_point(*button), seen.day_won ? "next level" : "try the day again");
}

}  // namespace sk
