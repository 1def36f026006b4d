/*
 * Turns the picture of the stand into one chosen move per call and keeps the memory that a single
 * picture can't give. next_action reads the scene, updates the pan timers and the quiet times of
 * the stacks, then tries the moves in order of urgency. A move notes its intent in
 * intent_customer_ or intent_source_, and acted() turns that note into lasting state. An intent
 * must therefore survive until acted() and be cleared before the next choice.
 */
#include "bot/china/strategy.h"

#include <algorithm>

#include "bot/china/tuning.h"
#include "bot/first_move.h"
#include "platform/engine.h"

namespace sk {

using namespace china_tuning;

ChinaStrategy::ChinaStrategy(const BotView& view) : reader_(view) {}

// Answers from the last picture held in seen_, not from the view passed in.
bool ChinaStrategy::day_over(const BotView&) const { return seen_.counter.end_panel_shown; }

void ChinaStrategy::watch(const BotView& view, const BotMoment& at) {
    reader_.read_motion(view, seen_);
    counter_.watch(seen_.counter, at.now);
}

int ChinaStrategy::dishes_out(const std::array<DishSeen, 6>& dishes) const {
    return static_cast<int>(std::count_if(dishes.begin(), dishes.end(), [](const DishSeen& d) { return d.shown; }));
}

std::optional<PointerAction> ChinaStrategy::tap_source(Source s, Vec2 at, const char* what, double now) {
    const auto i = static_cast<std::size_t>(s);
    if (now < quiet_until_[i]) return std::nullopt;
    // Remembers how many dishes were out before the tap, so the next next_action can tell whether
    // the stack gave one. Sources without a count store -1.
    count_when_touched_[i] = s == Source::PlateStack  ? dishes_out(seen_.plates)
                             : s == Source::BowlStack ? dishes_out(seen_.bowls)
                                                      : -1;
    intent_source_ = s;
    return PointerAction::tap(at, what);
}

// Commits the intent of the chosen move, then clears it so that a later action is not credited to
// the same customer or source.
void ChinaStrategy::acted(const PointerAction& action, const BotMoment& at) {
    refused_drags_.acted(action, at.now);
    if (intent_customer_ >= 0) counter_.served(intent_customer_);
    if (intent_source_) {
        last_source_ = intent_source_;
        if (*intent_source_ == Source::Bell || *intent_source_ == Source::Radio)
            quiet_until_[static_cast<std::size_t>(*intent_source_)] = at.now + kQuietAfterSpecial;
        if (*intent_source_ == Source::EmptySpot) idle_since_ = at.now;
    }
    intent_customer_ = -1;
    intent_source_.reset();
}

std::optional<PointerAction> ChinaStrategy::next_action(const BotView& view, const BotMoment& at) {
    intent_customer_ = -1;
    intent_source_.reset();
    reader_.read(view, seen_);
    // Done before the early returns below, so pan timing carries on while an offer or banner holds
    // up the moves.
    for (std::size_t k = 0; k < seen_.pans.size(); ++k) {
        const PanState s = seen_.pans[k].state;
        const bool cooking = s == PanState::Cooking || s == PanState::Done || s == PanState::Burnt;
        // The time is set on the change from not full to full. Passing from Cooking to Done keeps
        // the old time; restarting it there would make rescue_pans come too late.
        if (cooking && !was_cooking_[k]) cooking_since_[k] = at.now;
        was_cooking_[k] = cooking;
    }
    // A stack that was touched and put nothing out is left alone for a while.
    if (last_source_) {
        const auto s = static_cast<std::size_t>(*last_source_);
        const int count = *last_source_ == Source::PlateStack  ? dishes_out(seen_.plates)
                          : *last_source_ == Source::BowlStack ? dishes_out(seen_.bowls)
                                                               : -1;
        // If two plates were out at the tap and two are out now, the stack rests for 1.5 seconds.
        // The -1 of the bell, radio and empty spot skips this check.
        if (count >= 0 && count <= count_when_touched_[s]) quiet_until_[s] = at.now + kQuietAfterRefusal;
        last_source_.reset();
    }
    const ChinaCounterSeen& c = seen_.counter;
    if (!reader_.found() || c.end_panel_shown) return std::nullopt;
    if (auto a = counter_.answer_offer(view, c)) return a;
    if (c.paused || c.banner_shown) return std::nullopt;

    const int left = c.clock.value_or(120);
    // A full counter puts coins first because an uncollected pile holds a place that a new
    // customer could take.
    const bool coins_first = left <= kCoinsFirstAt || counter_.free_places(c) == 0;
    const double now = at.now;
    // The callback wipes the intent a move left behind, so it can't be attached to a different
    // move. The chain below stops at the first take that succeeds, which makes its order the order
    // of priority.
    FirstMove take(refused_drags_, now, [&] {
        intent_customer_ = -1;
        intent_source_.reset();
    });
    (void)(take(counter_.catch_runaways(view, c, at)) || (coins_first && take(counter_.collect_coins(c))) ||
           take(rescue_pans(now)) || take(cupcake()) || take(serve(true)) || take(counter_.collect_coins(c)) ||
           take(serve(false)) || take(ladle_noodles()) || take(ladle_soup()) || take(bin_burnt()) ||
           take(put_out_dishes(now)) || take(cook_soup()) || take(cook_noodles()) || take(specials(now)));
    return move_or_read_on(take.move, c.bubble_shown, idle_since_, now, kReadBubbleSeconds, reader_.empty_spot,
                           [&] { intent_source_ = Source::EmptySpot; });
}

std::optional<PointerAction> ChinaStrategy::after_day(const BotView& view) {
    reader_.read(view, seen_);
    return counter_.after_day(view, seen_.counter);
}

}  // namespace sk
