/*
 * Holds the counter moves that do not depend on the kitchen: answering an offer, collecting coins,
 * counting free places and pressing on after the day. Each works from the picture passed in and
 * returns a single tap, a count, or nothing when the needed button or pile doesn't show.
 */
#include "bot/counter.h"

#include <algorithm>
#include <cmath>

#include "bot/us/tuning.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace sk {

using namespace us_tuning;

CounterHand::CounterHand() : runaways_({kRunawayMinSpeed, kRunawayMaxSpeed, kTapLead, kReachX}) {}

std::optional<PointerAction> CounterHand::answer_offer(const BotView& view, const UsSeen& seen) {
    if (!seen.offer) return std::nullopt;
    // A free trial is taken; anything that costs is declined.
    const GameObject* button =
        BotView::below(seen.offer, seen.offer_name == "BellPopupPanel" ? "Panel/TryButton" : "Panel/Close");
    // If the trial button isn't showing, the panel is closed instead, so it doesn't stay open
    // waiting for an answer.
    if (!BotView::shown(button)) button = BotView::below(seen.offer, "Panel/Close");
    if (BotView::shown(button)) return PointerAction::tap(view.screen_point(*button), "answer the offer");
    return std::nullopt;
}

std::optional<PointerAction> CounterHand::collect_coins(const UsSeen& seen) {
    int best = -1;
    for (std::size_t p = 0; p < seen.piles.size(); ++p) {
        const PileSeen& pile = seen.piles[p];
        // The strict comparison keeps the first of equal piles: amounts 5, 9, 9 pick the second
        // pile.
        if (pile.shown && pile.at_home && (best < 0 || pile.amount > seen.piles[static_cast<std::size_t>(best)].amount))
            best = static_cast<int>(p);
    }
    if (best < 0) return std::nullopt;
    return PointerAction::tap(seen.piles[static_cast<std::size_t>(best)].screen, "collect coins");
}

int CounterHand::free_places(const UsSeen& seen) {
    // Marking places, not counting people, means a customer and a pile on the same place use it up
    // once.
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
    // More people may be walking in than there are places left: one free place and two arrivals
    // would give -1, reported as 0.
    return std::max(0, n);
}

std::optional<PointerAction> CounterHand::after_day(const BotView& view, const UsSeen& seen) {
    const GameObject* button =
        view.find(seen.day_won ? "HUD/GameOverPanel/Panel/NextButton" : "HUD/GameOverPanel/Panel/RestartButton");
    if (!BotView::shown(button)) return std::nullopt;
    return PointerAction::tap(view.screen_point(*button), seen.day_won ? "next level" : "try the day again");
}

}  // namespace sk
