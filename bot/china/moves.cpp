// The China bot's moves: each looks at what the screen shows and offers one tap or drag, or none.
#include <algorithm>

#include "bot/china/strategy.h"
#include "bot/china/tuning.h"

namespace sk {

using namespace china_tuning;

// Gives the index of the first empty dish resting at its place, or -1 when there is none. Callers
// test for the negative value before casting it to an index. A dish that is away from its place
// does not count, even when it is empty.
int ChinaStrategy::empty_dish(const std::array<DishSeen, 6>& dishes) const {
    for (std::size_t k = 0; k < dishes.size(); ++k)
        if (dishes[k].shown && dishes[k].at_home && !dishes[k].filled) return static_cast<int>(k);
    return -1;
}

// The result goes below zero when more is ready or under way than is asked for, and cook_noodles
// relies on that sign. With three seated customers wanting noodles, one filled plate and one
// cooking pan, it is 3 - 1 - 2 = 0. A half-filled pan already counts as two portions, which keeps
// a second pan from being started for the same customers. Burnt food counts for nothing.
int ChinaStrategy::noodles_short() const {
    int wanted = 0;
    for (const auto& c : seen_.counter.customers) wanted += c.seated && c.wants_plate ? 1 : 0;
    for (const auto& p : seen_.plates) wanted -= p.shown && p.filled ? 1 : 0;
    // A pan with food in it gives two portions (one may be ladled already: counted as two).
    for (const auto& p : seen_.pans)
        if (p.state != PanState::Locked && p.state != PanState::Empty && p.state != PanState::Burnt) wanted -= 2;
    return wanted;
}

// Same sum as noodles_short, with a pot of soup worth two bowls. Two customers wanting soup, no
// filled bowl and one full pot give 2 - 2 = 0, so no further pot is started.
int ChinaStrategy::soup_short() const {
    int wanted = 0;
    for (const auto& c : seen_.counter.customers) wanted += c.seated && c.wants_coke ? 1 : 0;
    for (const auto& b : seen_.bowls) wanted -= b.shown && b.filled ? 1 : 0;
    for (const auto& p : seen_.pots) wanted -= p.state == PanState::Done ? 2 : 0;
    return wanted;
}

// Steps in once a done pan has been full for 18 - 3 = 15 seconds, measured from cooking_since_,
// which next_action must have brought up to date earlier in the same call. Without an empty plate
// at its place there is no move, and the pan stays where it is.
std::optional<PointerAction> ChinaStrategy::rescue_pans(double now) {
    for (std::size_t k = 0; k < seen_.pans.size(); ++k) {
        const UtensilSeen& pan = seen_.pans[k];
        if (pan.state != PanState::Done || !pan.at_home || now - cooking_since_[k] < kBurnsAfter - kHurryBefore) continue;
        const int plate = empty_dish(seen_.plates);
        if (plate >= 0)
            return PointerAction::drag(pan.screen, seen_.plates[static_cast<std::size_t>(plate)].screen,
                                       "noodles about to burn onto a plate");
    }
    return std::nullopt;
}

std::optional<PointerAction> ChinaStrategy::serve(bool urgent_only) {
    // Customers with the least patience first.
    std::array<int, ChinaCounterSeen::kCustomers> order{};
    // The first count entries of order hold indexes into people; the rest stay zero and must not
    // be read.
    int count = 0;
    const auto& people = seen_.counter.customers;
    for (std::size_t n = 0; n < people.size(); ++n) {
        const CounterCustomerSeen& c = people[n];
        if (!c.seated || (!c.wants_plate && !c.wants_coke)) continue;
        // The urgent pass keeps customers whose patience is below 0.55; someone at exactly 0.55
        // waits for the ordinary pass.
        if (urgent_only && c.patience >= kUrgentPatience) continue;
        order[static_cast<std::size_t>(count++)] = static_cast<int>(n);
    }
    // Takes a position in order, not a customer number, so the sort compares whoever currently
    // stands at that position.
    auto patience = [&](int i) { return people[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])].patience; };
    for (int i = 1; i < count; ++i)  // a handful of customers: insertion sort
        for (int j = i; j > 0 && patience(j) < patience(j - 1); --j)
            std::swap(order[static_cast<std::size_t>(j)], order[static_cast<std::size_t>(j - 1)]);
    for (int i = 0; i < count; ++i) {
        const int n = order[static_cast<std::size_t>(i)];
        const CounterCustomerSeen& c = people[static_cast<std::size_t>(n)];
        if (c.wants_plate) {
            int best = -1;
            for (std::size_t k = 0; k < seen_.plates.size(); ++k) {
                const DishSeen& p = seen_.plates[k];
                if (!p.shown || !p.at_home || !p.filled) continue;
                // The first filled plate is taken, and gives way just to a perfect one while the
                // current choice is not perfect. With plates plain, perfect, perfect, the second
                // is chosen.
                if (best < 0 || (p.perfect && !seen_.plates[static_cast<std::size_t>(best)].perfect))
                    best = static_cast<int>(k);
            }
            if (best >= 0) {
                // Noted so that acted() can tell counter_ who was served, should this drag be
                // carried out.
                intent_customer_ = n;
                return PointerAction::drag(seen_.plates[static_cast<std::size_t>(best)].screen, c.screen,
                                           "serve noodles");
            }
        }
        // Reached for a noodle customer too when no plate could be served, so an order for both
        // can get its soup first.
        if (c.wants_coke)
            for (const auto& b : seen_.bowls)
                if (b.shown && b.at_home && b.filled) {
                    intent_customer_ = n;
                    return PointerAction::drag(b.screen, c.screen, "serve soup");
                }
    }
    return std::nullopt;
}

// Unlike soup, done noodles are ladled out whether or not anyone asks, because they burn if left
// in the pan. The first done pan at its place is used, not the one that has cooked longest;
// rescue_pans covers the pressing case beforehand.
std::optional<PointerAction> ChinaStrategy::ladle_noodles() {
    const int plate = empty_dish(seen_.plates);
    if (plate < 0) return std::nullopt;
    for (const auto& pan : seen_.pans)
        if (pan.state == PanState::Done && pan.at_home)
            return PointerAction::drag(pan.screen, seen_.plates[static_cast<std::size_t>(plate)].screen,
                                       "ladle noodles onto a plate");
    return std::nullopt;
}

std::optional<PointerAction> ChinaStrategy::ladle_soup() {
    const int bowl = empty_dish(seen_.bowls);
    if (bowl < 0) return std::nullopt;
    // Soup keeps in the pot: it is ladled out for the customers who ask for it.
    int wanted = 0;
    for (const auto& c : seen_.counter.customers) wanted += c.seated && c.wants_coke ? 1 : 0;
    for (const auto& b : seen_.bowls) wanted -= b.shown && b.filled ? 1 : 0;
    // Filled bowls already cover some of the demand: two soup customers and one filled bowl leave
    // 1, so one more is ladled; with two filled bowls the pot is left alone.
    if (wanted <= 0) return std::nullopt;
    for (const auto& pot : seen_.pots)
        if (pot.state == PanState::Done && pot.at_home)
            return PointerAction::drag(pot.screen, seen_.bowls[static_cast<std::size_t>(bowl)].screen,
                                       "ladle soup into a bowl");
    return std::nullopt;
}

// A burnt pan blocks cooking until it is emptied, since cook_noodles fills pans that are empty or
// half-filled.
std::optional<PointerAction> ChinaStrategy::bin_burnt() {
    for (const auto& pan : seen_.pans)
        if (pan.state == PanState::Burnt && pan.at_home)
            return PointerAction::drag(pan.screen, reader_.dustbin, "burnt noodles into the bin");
    return std::nullopt;
}

std::optional<PointerAction> ChinaStrategy::cook_noodles() {
    // A clock that can't be read counts as 120 seconds, so cooking goes on as if the day were
    // still long.
    const int left = seen_.counter.clock.value_or(120);
    if (left <= kStopCookingAt) return std::nullopt;
    // A half-filled pan gets what it lacks first.
    for (const auto& pan : seen_.pans) {
        // This pass comes before the demand check, so a pan that was started gets its second
        // ingredient even when nobody wants noodles any more. Otherwise it would stay half-filled
        // and occupied.
        if (!pan.at_home) continue;
        if (pan.state == PanState::Noodles) return PointerAction::drag(reader_.noodle_veg, pan.screen, "vegetables into the pan");
        if (pan.state == PanState::Vegetables) return PointerAction::drag(reader_.raw_noodles, pan.screen, "noodles into the pan");
    }
    // With one spare portion the test is "greater than -1", so a pan is started even when demand
    // is exactly covered. At a quiet counter the sum is 0 and one pan begins; that pan then brings
    // it to -2, which holds back the next.
    if (noodles_short() > -kSparePortions)
        for (const auto& pan : seen_.pans)
            if (pan.state == PanState::Empty && pan.at_home)
                return PointerAction::drag(reader_.raw_noodles, pan.screen, "noodles into the pan");
    return std::nullopt;
}

std::optional<PointerAction> ChinaStrategy::cook_soup() {
    const int left = seen_.counter.clock.value_or(120);
    if (left <= kStopCookingAt) return std::nullopt;
    // No spare soup is cooked: a shortage of 0 starts nothing, in contrast to the noodles.
    if (seen_.soup_sold && soup_short() > 0)
        for (const auto& pot : seen_.pots)
            if (pot.state == PanState::Empty && pot.at_home)
                return PointerAction::drag(reader_.soup_veg, pot.screen, "vegetables into the soup pot");
    return std::nullopt;
}

std::optional<PointerAction> ChinaStrategy::put_out_dishes(double now) {
    const int left = seen_.counter.clock.value_or(120);
    if (left <= kStopPuttingOutAt) return std::nullopt;
    // Room means an unlocked place with no dish on it. When every open place is taken, the stack
    // is not tapped.
    auto has_room = [](const std::array<DishSeen, 6>& dishes) {
        return std::any_of(dishes.begin(), dishes.end(), [](const DishSeen& d) { return d.usable && !d.shown; });
    };
    // An empty plate waits for every pan that will be done: one more than none keeps a pan free.
    if (has_room(seen_.plates) && empty_dish(seen_.plates) < 0)
        if (auto a = tap_source(Source::PlateStack, reader_.plate_stack, "a plate from the stack", now)) return a;
    // Bowls get their turn when no plate is needed, and also while the plate stack is in its quiet
    // time, since tap_source then offers nothing.
    if (seen_.soup_sold && has_room(seen_.bowls) && empty_dish(seen_.bowls) < 0)
        if (auto a = tap_source(Source::BowlStack, reader_.bowl_stack, "a bowl from the stack", now)) return a;
    return std::nullopt;
}

std::optional<PointerAction> ChinaStrategy::cupcake() {
    if (!seen_.counter.cupcake_shown) return std::nullopt;
    bool noodles_ready = false, soup_ready = false;
    // One filled plate counts as noodles ready for every customer, however many want them; the
    // same holds for bowls.
    for (const auto& p : seen_.plates) noodles_ready = noodles_ready || (p.shown && p.filled);
    for (const auto& b : seen_.bowls) soup_ready = soup_ready || (b.shown && b.filled);
    // For a customer about to give up whose order is not on the counter yet.
    for (const auto& c : seen_.counter.customers) {
        // Goes through the customers in their stored order, so the first one below 0.22 with a
        // missing dish gets the cupcake, not necessarily the least patient.
        if (!c.seated || c.patience >= kCupcakePatience) continue;
        if ((c.wants_plate && !noodles_ready) || (c.wants_coke && !soup_ready))
            return PointerAction::drag(reader_.cupcake, c.screen, "a cupcake for a tired customer");
    }
    return std::nullopt;
}

std::optional<PointerAction> ChinaStrategy::specials(double now) {
    const ChinaCounterSeen& c = seen_.counter;
    const int left = c.clock.value_or(120);
    if (c.radio_shown && !c.radio_playing)
        if (auto a = tap_source(Source::Radio, reader_.radio, "switch the radio on", now)) return a;
    // A customer is called only for noodles that wait for nobody.
    int spare = 0;
    // Filled plates minus seated noodle customers: three plates and two customers leave one spare,
    // enough to ring the bell.
    for (const auto& p : seen_.plates) spare += p.shown && p.filled ? 1 : 0;
    for (const auto& cu : c.customers) spare -= cu.seated && cu.wants_plate ? 1 : 0;
    // Both clock limits are exclusive, so the bell rings from 118 down to 16 seconds. An
    // unreadable clock gives 120 and keeps the bell silent.
    if (c.bell_shown && left > kBellUntil && left < kBellFrom && counter_.free_places(c) > 0 && spare > 0)
        if (auto a = tap_source(Source::Bell, reader_.bell, "ring the bell", now)) return a;
    return std::nullopt;
}

}  // namespace sk
