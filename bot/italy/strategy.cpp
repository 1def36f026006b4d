/*
 * Chooses one pointer action at a time for the pizza stand from the snapshot in seen_. watch()
 * keeps the motion and the oven start times current; next_action() reads the whole scene again,
 * offers the candidate moves by urgency and returns the first one accepted; acted() records what
 * was really done. The intent fields join the last two: a helper sets them when it proposes a
 * move, and acted() turns them into memory that the next decision uses. Oven ages come only from
 * watch(), so it has to keep running while pizzas come and go.
 */
#include "bot/italy/strategy.h"

#include <algorithm>
#include <cmath>

#include "bot/counter.h"
#include "bot/first_move.h"
#include "bot/reading_kit.h"
#include "bot/italy/tuning.h"
#include "platform/engine.h"

namespace sk {

using reading::count_shown;

using namespace italy_tuning;

ItalyStrategy::ItalyStrategy(const BotView& view)
    : reader_(view), runaways_({kRunawayMinSpeed, kRunawayMaxSpeed, kTapLead, kReachX}) {}

// Answers from the last reading in seen_, not from the view passed in.
bool ItalyStrategy::day_over(const BotView&) const { return seen_.end_panel_shown; }

void ItalyStrategy::watch(const BotView& view, const BotMoment& at) {
    reader_.read_motion(view, seen_);
    runaways_.watch(seen_, at.now);
    // The time is taken on the change from hidden to shown: a pizza first seen at 30 s keeps 30
    // until its oven has been seen empty. One swapped for another between two calls would keep the
    // old time.
    for (std::size_t k = 0; k < seen_.ovens.size(); ++k) {
        const bool shown = seen_.ovens[k].shown;
        if (shown && !oven_was_shown_[k]) oven_since_[k] = at.now;
        oven_was_shown_[k] = shown;
    }
}

// Counts what a touch on the source should raise. A crate tap may add to the counter or to the
// fridge, so both are summed. A fridge tap only moves a bottle, 2 out and 3 inside becoming 3 and
// 2, so just the counter is counted. The -1 marks a source without a stock, which next_action()
// does not judge.
int ItalyStrategy::stock_of(Source s) const {
    switch (s) {
        case Source::Dough: return count_shown(seen_.bases);
        case Source::Crate: return count_shown(seen_.bottles) + seen_.fridge_bottles;
        case Source::Fridge: return count_shown(seen_.bottles);
        default: return -1;
    }
}

// May go below zero when more is under way than ordered, which suits top_bases(), as it only
// compares two results. With two seated customers wanting meat, one meat base and one burnt meat
// pizza, the answer is 2 - 1 - 0 = 1.
int ItalyStrategy::missing(PizzaKind kind) const {
    int n = 0;
    for (const auto& c : seen_.customers) n += c.seated && c.wants_pizza == kind ? 1 : 0;
    for (const auto& b : seen_.bases) n -= b.shown && b.topping == kind ? 1 : 0;
    for (const auto& o : seen_.ovens) n -= o.shown && o.kind == kind && o.baking != Baking::Burnt ? 1 : 0;
    return n;
}

// People on their way in are counted as if they already had a place, so the counter can be full
// before everyone sits.
int ItalyStrategy::free_places() const {
    std::array<bool, ItalySeen::kPlaces> taken{};
    int walking = 0;
    for (const auto& c : seen_.customers) {
        walking += c.present && !c.seated && !c.leaving ? 1 : 0;
    }
    // The pile's index serves as the place's index, so there must be no more piles than kPlaces.
    for (std::size_t p = 0; p < seen_.piles.size(); ++p) taken[p] = seen_.piles[p].shown;
    int n = 0;
    for (const bool t : taken) n += t ? 0 : 1;
    int seated = 0;
    for (const auto& c : seen_.customers) seated += c.seated ? 1 : 0;
    // With one place clear of coins and two people seated or coming in, the sum is -1 and the
    // answer 0.
    return std::max(0, n - seated - walking);
}

// Notes the stock before the touch, so that the next decision can tell whether the touch put
// anything out. A source still in its quiet time gives no move, and the caller goes on to
// something else.
std::optional<PointerAction> ItalyStrategy::tap_source(Source s, Vec2 at, const char* what, double now) {
    const auto i = static_cast<std::size_t>(s);
    if (now < quiet_until_[i]) return std::nullopt;
    count_when_touched_[i] = stock_of(s);
    intent_source_ = s;
    return PointerAction::tap(at, what);
}

// Both intents are used up here, so that one action is credited to one customer or source only.
void ItalyStrategy::acted(const PointerAction& action, const BotMoment& at) {
    refused_drags_.acted(action, at.now);
    if (intent_customer_ >= 0) runaways_.served(static_cast<std::size_t>(intent_customer_));
    intent_customer_ = -1;
    if (intent_source_) {
        last_source_ = intent_source_;
        // move_or_read_on() restarts the idle time for real moves but not for its own tap, so that
        // is done here and the next bubble gets its reading time.
        if (*intent_source_ == Source::EmptySpot) idle_since_ = at.now;
    }
    intent_source_.reset();
}

std::optional<PointerAction> ItalyStrategy::panels(const BotView& view) {
    if (!seen_.offer) return std::nullopt;
    // A free trial is taken; anything that costs is declined.
    const GameObject* button =
        BotView::below(seen_.offer, seen_.offer_name == "BellPopupPanel" ? "Panel/TryButton" : "Panel/Close");
    // With no trial button showing, the offer is closed. If that button does not show either, the
    // empty answer lets next_action() carry on with the ordinary moves.
    if (!BotView::shown(button)) button = BotView::below(seen_.offer, "Panel/Close");
    if (BotView::shown(button)) return PointerAction::tap(view.screen_point(*button), "answer the offer");
    return std::nullopt;
}

// Runs up to twice in a decision: first for pizzas about to burn, then, after burnt ones are
// cleared, for the rest. Among several that qualify the lowest oven index goes first, not the
// oldest pizza.
std::optional<PointerAction> ItalyStrategy::serve_pizza(bool hurry_only, double now) {
    for (std::size_t k = 0; k < seen_.ovens.size(); ++k) {
        const OvenSeen& o = seen_.ovens[k];
        if (!o.shown || !o.at_home || o.baking != Baking::Baked) continue;
        // With the present tuning this is 12 - 2.5 = 9.5 seconds: a pizza first seen at 20 s is
        // hurried from 29.5 s.
        const bool hurry = now - oven_since_[k] >= kBurnsAfter - kHurryBefore;
        if (hurry_only && !hurry) continue;
        // The customer with the least patience who wants this kind; about to burn, any pizza customer.
        int best = -1;
        // The second pass runs only when the first found nobody. Equal patience leaves the choice
        // with the lower index.
        for (int pass = 0; pass < 2 && best < 0; ++pass) {
            if (pass == 1 && !hurry) break;
            for (std::size_t n = 0; n < seen_.customers.size(); ++n) {
                const ItalyCustomerSeen& c = seen_.customers[n];
                if (!c.seated || c.wants_pizza == PizzaKind::None || (pass == 0 && c.wants_pizza != o.kind)) continue;
                if (best < 0 || c.patience < seen_.customers[static_cast<std::size_t>(best)].patience)
                    best = static_cast<int>(n);
            }
        }
        if (best >= 0) {
            intent_customer_ = best;
            return PointerAction::drag(o.screen, seen_.customers[static_cast<std::size_t>(best)].screen,
                                       "serve a pizza");
        }
    }
    return std::nullopt;
}

// Only a pizza resting in its place is picked up, as the drag starts from the position just read.
std::optional<PointerAction> ItalyStrategy::bin_burnt() {
    for (const OvenSeen& o : seen_.ovens)
        if (o.shown && o.at_home && o.baking == Baking::Burnt)
            return PointerAction::drag(o.screen, reader_.dustbin, "throw a burnt pizza away");
    return std::nullopt;
}

std::optional<PointerAction> ItalyStrategy::serve_coke() {
    int best = -1;
    for (std::size_t n = 0; n < seen_.customers.size(); ++n) {
        const ItalyCustomerSeen& c = seen_.customers[n];
        if (!c.seated || !c.wants_coke) continue;
        if (best < 0 || c.patience < seen_.customers[static_cast<std::size_t>(best)].patience)
            best = static_cast<int>(n);
    }
    if (best < 0) return std::nullopt;
    const ItalyBottleSeen* pick = nullptr;
    // The first resting bottle is taken and replaced only by the first chilled one: from plain,
    // chilled, chilled the second is picked.
    for (const auto& b : seen_.bottles)
        if (b.shown && b.at_home && (!pick || (b.chilled && !pick->chilled))) pick = &b;
    if (!pick) return std::nullopt;
    intent_customer_ = best;
    return PointerAction::drag(pick->screen, seen_.customers[static_cast<std::size_t>(best)].screen, "serve a coke");
}

std::optional<PointerAction> ItalyStrategy::collect_coins() {
    for (const auto& p : seen_.piles)
        if (p.shown && p.at_home) return PointerAction::tap(p.screen, "collect coins");
    return std::nullopt;
}

// An oven must be both lit and empty: `usable` says nothing of a pizza inside.
std::optional<PointerAction> ItalyStrategy::into_oven() {
    for (const BaseSeen& b : seen_.bases) {
        if (!b.shown || !b.at_home || !b.ready()) continue;
        for (const OvenSeen& o : seen_.ovens)
            if (o.usable && !o.shown) return PointerAction::drag(b.screen, o.oven_screen, "put a pizza in the oven");
    }
    return std::nullopt;
}

std::optional<PointerAction> ItalyStrategy::top_bases() {
    for (const BaseSeen& b : seen_.bases) {
        if (!b.shown || !b.at_home) continue;
        if (b.topping == PizzaKind::None) {
            // A tie goes to vegetables. Bases already topped count in missing(), so with two meat
            // orders and one for vegetables the first base gets meat, and the next, now at one
            // each, vegetables.
            const bool meat = seen_.meat_shown && missing(PizzaKind::Meat) > missing(PizzaKind::Veg);
            return PointerAction::drag(meat ? reader_.meat : reader_.vegetables, b.screen,
                                       meat ? "put meat on a base" : "put vegetables on a base");
        }
        if (!b.cheese) return PointerAction::drag(reader_.cheese, b.screen, "put cheese on a base");
    }
    return std::nullopt;
}

std::optional<PointerAction> ItalyStrategy::refill(double now) {
    // An unread clock counts as 120 seconds, well clear of the closing-time limits.
    const int left = seen_.clock.value_or(120);
    int pipeline = 0, wanted = 0, free_plates = 0;
    for (const auto& b : seen_.bases) {
        pipeline += b.shown ? 1 : 0;
        free_plates += b.usable && !b.shown ? 1 : 0;
    }
    for (const auto& o : seen_.ovens) pipeline += o.shown && o.baking != Baking::Burnt ? 1 : 0;
    for (const auto& c : seen_.customers) wanted += c.seated && c.wants_pizza != PizzaKind::None ? 1 : 0;
    // With two orders and one pizza ahead the limit is 3: a base and a baking pizza make 2, so one
    // more base is put out, and at 3 it stops. When the dough is in its quiet time, the cokes
    // below still get their turn.
    if (left > kStopBakingAt && free_plates > 0 && pipeline < wanted + kPizzasAhead)
        if (auto a = tap_source(Source::Dough, reader_.dough, "put out a base", now)) return a;

    if (!seen_.crate_shown) return std::nullopt;
    const int cokes = count_shown(seen_.bottles);
    int want_cokes = 0;
    for (const auto& c : seen_.customers) want_cokes += c.seated && c.wants_coke ? 1 : 0;
    // Keeps one bottle more than is asked for: with two wanted, two on the counter still call for
    // a third.
    if (cokes > want_cokes) return std::nullopt;
    // Once there is a fridge the crate is tapped only when the fridge is empty, and bottles reach
    // the counter from the fridge.
    if (seen_.fridge_shown) {
        if (seen_.fridge_bottles > 0) return tap_source(Source::Fridge, reader_.fridge, "take a chilled coke", now);
        return tap_source(Source::Crate, reader_.crate, "fill the fridge", now);
    }
    return tap_source(Source::Crate, reader_.crate, "put out a coke", now);
}

std::optional<PointerAction> ItalyStrategy::next_action(const BotView& view, const BotMoment& at) {
    reader_.read(view, seen_);
    intent_customer_ = -1;
    // A stock that was touched and put nothing out is left alone for a while.
    if (last_source_) {
        const auto s = static_cast<std::size_t>(*last_source_);
        const int count = stock_of(*last_source_);
        // Judged on the fresh reading above, and once for each touch. One bottle before and still
        // one at 40 s keeps that source quiet until 41.5 s; any growth leaves it open.
        if (count >= 0 && count <= count_when_touched_[s]) quiet_until_[s] = at.now + kQuietAfterRefusal;
        last_source_.reset();
    }
    if (!reader_.found() || seen_.end_panel_shown) return std::nullopt;
    // Offers come before the pause check, so they are answered even while the game is paused.
    if (auto a = panels(view)) return a;
    if (seen_.paused || seen_.banner_shown) return std::nullopt;

    const int left = seen_.clock.value_or(120);
    const bool coins_first = left <= kCoinsFirstAt || free_places() == 0;
    const double now = at.now;
    // Helpers set their intents before take() has judged the move, so a refused one must be wiped
    // or it would be credited to a later move. The || chain below stops at the first accepted
    // move, so no later helper runs and overwrites its intent.
    FirstMove take(refused_drags_, now, [&] {
        intent_source_.reset();
        intent_customer_ = -1;
    });
    (void)(take(runaways_.catch_runaways(view, seen_, at)) || (coins_first && take(collect_coins())) ||
           take(serve_pizza(true, now)) || take(bin_burnt()) || take(serve_pizza(false, now)) || take(serve_coke()) ||
           take(collect_coins()) || take(into_oven()) || take(top_bases()) || take(refill(now)));
    return move_or_read_on(take.move, seen_.bubble_shown, idle_since_, now, kReadBubbleSeconds, reader_.empty_spot,
                           [&] { intent_source_ = Source::EmptySpot; });
}

std::optional<PointerAction> ItalyStrategy::after_day(const BotView& view) {
    reader_.read(view, seen_);
    return CounterHand<ItalySeen>::after_day(view, seen_);
}

}  // namespace sk
