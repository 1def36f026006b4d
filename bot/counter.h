#pragma once
// What every stand's bot does at the counter, whatever the kitchen: it watches how the people
// move, catches customers who walk off without paying and thieves (with handcuffs), answers offer
// panels, collects coin piles, counts the free places and presses on after the day. The stand
// strategies (US, China, ...) keep one CounterHand each and add their kitchen's moves.
#include <array>
#include <optional>

#include "bot/runaway_catcher.h"
#include "bot/strategy.h"
#include "bot/us/view.h"

namespace sk {

class CounterHand {
public:
    CounterHand();
    // Every frame: how each customer and the thief moved since the last look.
    void watch(const UsSeen& seen, double now) { runaways_.watch(seen, now); }
    // The bot handed something to customer `n`: should it walk off, it owes.
    void served(int n) { runaways_.served(static_cast<std::size_t>(n)); }

    std::optional<PointerAction> catch_runaways(const BotView& view, const UsSeen& seen, const BotMoment& at) {
        return runaways_.catch_runaways(view, seen, at);
    }
    static std::optional<PointerAction> answer_offer(const BotView& view, const UsSeen& seen);
    // The largest coin pile resting on the counter.
    static std::optional<PointerAction> collect_coins(const UsSeen& seen);
    // Places at the counter nobody takes (nor is walking in to take).
    static int free_places(const UsSeen& seen);
    // The end-of-day button that plays on: the next level after a good day, else the same again.
    static std::optional<PointerAction> after_day(const BotView& view, const UsSeen& seen);

private:
    RunawayCatcher<UsSeen> runaways_;
};

}  // namespace sk
