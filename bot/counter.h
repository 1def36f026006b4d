#pragma once
// What every stand's bot does at the counter, whatever the kitchen: it watches how the people
// move, catches customers who walk off without paying and thieves (with handcuffs), answers offer
// panels, collects coin piles, counts the free places and presses on after the day. The stand
// strategies (US, China, ...) keep one CounterHand each over their own picture of the counter
// (`Seen`: a `CounterSeen`, or for the end of the day any `StreetFields`) and add their kitchen's moves.
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "bot/runaway_catcher.h"
#include "bot/strategy.h"
#include "bot/us/tuning.h"
#include "bot/view.h"
#include "platform/game_object.h"

namespace sk {

template <class Seen>
class CounterHand {
public:
    CounterHand()
        : runaways_(
              {us_tuning::kRunawayMinSpeed, us_tuning::kRunawayMaxSpeed, us_tuning::kTapLead, us_tuning::kReachX}) {}
    // Every frame: how each customer and the thief moved since the last look.
    void watch(const Seen& seen, double now) { runaways_.watch(seen, now); }
    // The bot handed something to customer `n`: should it walk off, it owes.
    void served(int n) { runaways_.served(static_cast<std::size_t>(n)); }

    std::optional<PointerAction> catch_runaways(const BotView& view, const Seen& seen, const BotMoment& at) {
        return runaways_.catch_runaways(view, seen, at);
    }

    static std::optional<PointerAction> answer_offer(const BotView& view, const Seen& seen) {
        if (!seen.offer) return std::nullopt;
        // A free trial is taken; anything that costs is declined.
        const GameObject* button =
            BotView::below(seen.offer, seen.offer_name == "BellPopupPanel" ? "Panel/TryButton" : "Panel/Close");
        if (!BotView::shown(button)) button = BotView::below(seen.offer, "Panel/Close");
        if (BotView::shown(button)) return PointerAction::tap(view.screen_point(*button), "answer the offer");
        return std::nullopt;
    }

    // The largest coin pile resting on the counter.
    static std::optional<PointerAction> collect_coins(const Seen& seen) {
        int best = -1;
        for (std::size_t p = 0; p < seen.piles.size(); ++p) {
            const auto& pile = seen.piles[p];
            if (pile.shown && pile.at_home &&
                (best < 0 || pile.amount > seen.piles[static_cast<std::size_t>(best)].amount))
                best = static_cast<int>(p);
        }
        if (best < 0) return std::nullopt;
        return PointerAction::tap(seen.piles[static_cast<std::size_t>(best)].screen, "collect coins");
    }

    // Places at the counter nobody takes (nor is walking in to take).
    static int free_places(const Seen& seen) {
        std::array<bool, Seen::kPlaces> taken{};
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

    // The end-of-day button that plays on: the next level after a good day, else the same again.
    static std::optional<PointerAction> after_day(const BotView& view, const Seen& seen) {
        const GameObject* button =
            view.find(seen.day_won ? "HUD/GameOverPanel/Panel/NextButton" : "HUD/GameOverPanel/Panel/RestartButton");
        if (!BotView::shown(button)) return std::nullopt;
        return PointerAction::tap(view.screen_point(*button), seen.day_won ? "next level" : "try the day again");
    }

private:
    RunawayCatcher<Seen> runaways_;
};

}  // namespace sk
