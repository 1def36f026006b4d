#pragma once
// What every stand's bot does at the counter, whatever the kitchen: it watches how the people
// move, catches customers who walk off without paying and thieves (with handcuffs), answers offer
// panels, collects coin piles, counts the free places and presses on after the day. The stand
// strategies (US, China, ...) keep one CounterHand each and add their kitchen's moves.
#include <array>
#include <optional>

#include "bot/strategy.h"
#include "bot/us/view.h"

namespace sk {

class CounterHand {
public:
    // Every frame: how each customer and the thief moved since the last look.
    void watch(const UsSeen& seen, double now);
    // The bot handed something to customer `n`: should it walk off, it owes.
    void served(int n) { served_[static_cast<std::size_t>(n)] = true; }

    std::optional<PointerAction> catch_runaways(const BotView& view, const UsSeen& seen, const BotMoment& at);
    static std::optional<PointerAction> answer_offer(const BotView& view, const UsSeen& seen);
    // The largest coin pile resting on the counter.
    static std::optional<PointerAction> collect_coins(const UsSeen& seen);
    // Places at the counter nobody takes (nor is walking in to take).
    static int free_places(const UsSeen& seen);
    // The end-of-day button that plays on: the next level after a good day, else the same again.
    static std::optional<PointerAction> after_day(const BotView& view, const UsSeen& seen);

private:
    std::array<bool, UsSeen::kCustomers> served_{};
    std::array<float, UsSeen::kCustomers> speed_x_{};
    std::array<float, UsSeen::kCustomers> last_x_{};
    float thief_speed_x_ = 0, thief_last_x_ = 0;
    double last_watch_ = -1;
};

}  // namespace sk
