// The US bot's moves: each looks at what the screen shows and offers one tap or drag, or none.
#include <algorithm>
#include <cmath>

#include "bot/reading_kit.h"
#include "bot/us/strategy.h"
#include "bot/us/tuning.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace sk {

using reading::count_shown;

using namespace us_tuning;

std::optional<PointerAction> UsStrategy::serve(bool urgent_only) {
    // Customers with the least patience first.
    std::array<int, UsSeen::kCustomers> order{};
    int count = 0;
    for (std::size_t n = 0; n < seen_.customers.size(); ++n) {
        const CustomerSeen& c = seen_.customers[n];
        if (!c.seated || (c.wants_dog == DogKind::None && !c.wants_coke)) continue;
        if (urgent_only && c.patience >= kUrgentPatience) continue;
        order[static_cast<std::size_t>(count++)] = static_cast<int>(n);
    }
    auto patience = [&](int n) { return seen_.customers[static_cast<std::size_t>(n)].patience; };
    for (int i = 1; i < count; ++i)  // a handful of customers: insertion sort
        for (int j = i; j > 0 && patience(order[static_cast<std::size_t>(j)]) < patience(order[static_cast<std::size_t>(j - 1)]); --j)
            std::swap(order[static_cast<std::size_t>(j)], order[static_cast<std::size_t>(j - 1)]);
    for (int i = 0; i < count; ++i) {
        const int n = order[static_cast<std::size_t>(i)];
        const CustomerSeen& c = seen_.customers[static_cast<std::size_t>(n)];
        if (c.wants_dog != DogKind::None) {
            int best = -1;
            for (std::size_t k = 0; k < seen_.buns.size(); ++k) {
                const BunSeen& b = seen_.buns[k];
                if (!b.shown || !b.at_home || b.kind() != c.wants_dog) continue;
                if (best < 0 || (b.perfect && !seen_.buns[static_cast<std::size_t>(best)].perfect))
                    best = static_cast<int>(k);
            }
            if (best >= 0) {
                intent_.customer = n;
                return PointerAction::drag(seen_.buns[static_cast<std::size_t>(best)].screen, c.screen,
                                           "serve a hot dog");
            }
        }
        if (c.wants_coke)
            for (const auto& bottle : seen_.bottles)
                if (bottle.shown && bottle.at_home) {
                    intent_.customer = n;
                    return PointerAction::drag(bottle.screen, c.screen, "serve a coke");
                }
    }
    return std::nullopt;
}

std::optional<PointerAction> UsStrategy::sausage_to_bun(bool about_to_burn_only, double now) {
    // Sauces still wanted, beyond the buns that already carry them.
    int want_red = 0, want_yellow = 0;
    for (const auto& c : seen_.customers) {
        want_red += c.seated && c.wants_dog == DogKind::Red ? 1 : 0;
        want_yellow += c.seated && c.wants_dog == DogKind::Yellow ? 1 : 0;
    }
    for (const auto& b : seen_.buns) {
        want_red -= b.shown && b.sauce == Sauce::Red ? 1 : 0;
        want_yellow -= b.shown && b.sauce == Sauce::Yellow ? 1 : 0;
    }
    for (std::size_t k = 0; k < seen_.sausages.size(); ++k) {
        const SausageSeen& s = seen_.sausages[k];
        if (!s.shown || !s.at_home || s.doneness != Doneness::Perfect) continue;
        if (about_to_burn_only && now - sausage_since_[k] < kBurnsAfter - kHurryBefore) continue;
        int best = -1, best_score = -1;
        for (std::size_t b = 0; b < seen_.buns.size(); ++b) {
            const BunSeen& bun = seen_.buns[b];
            if (!bun.shown || !bun.at_home || bun.sausage) continue;
            // An empty bun already sauced for a waiting customer is the best place.
            const int score = (bun.sauce == Sauce::Red && want_red < 0) || (bun.sauce == Sauce::Yellow && want_yellow < 0)
                                  ? 1
                              : bun.sauce == Sauce::None ? 2
                                                         : 3;
            if (score > best_score) {
                best = static_cast<int>(b);
                best_score = score;
            }
        }
        if (best >= 0) return PointerAction::drag(s.screen, onto_bun(best, reader_.sausage_half), "sausage into a bun");
    }
    return std::nullopt;
}

std::optional<PointerAction> UsStrategy::unblock_plates() {
    // Every plate holds a sauced hot dog nobody waiting wants: the plates are stuck. The most
    // hurried hot-dog customer gets one of them (at half price, the sauce still paid) rather
    // than leaving with nothing, and the plate is free for what the others want.
    for (const auto& b : seen_.buns) {
        if (b.usable && !b.shown) return std::nullopt;
        if (b.shown && (!b.sausage || b.sauce == Sauce::None)) return std::nullopt;
        for (const auto& c : seen_.customers)
            if (c.seated && b.shown && c.wants_dog == b.kind()) return std::nullopt;
    }
    int most_hurried = -1;
    for (std::size_t n = 0; n < seen_.customers.size(); ++n) {
        const CustomerSeen& c = seen_.customers[n];
        if (c.seated && c.wants_dog != DogKind::None &&
            (most_hurried < 0 || c.patience < seen_.customers[static_cast<std::size_t>(most_hurried)].patience))
            most_hurried = static_cast<int>(n);
    }
    for (const auto& b : seen_.buns)
        if (b.shown && b.at_home && b.sausage) {
            if (most_hurried >= 0) {
                intent_.customer = most_hurried;
                return PointerAction::drag(b.screen, seen_.customers[static_cast<std::size_t>(most_hurried)].screen,
                                           "a hot dog of another kind for a hurried customer");
            }
            return PointerAction::drag(b.screen, reader_.dustbin, "an unwanted hot dog into the bin");
        }
    return std::nullopt;
}

std::optional<PointerAction> UsStrategy::add_sauce() {
    if (!seen_.sauces_shown) return std::nullopt;
    int want[3] = {0, 0, 0};  // by Sauce
    for (const auto& c : seen_.customers) {
        if (!c.seated) continue;
        if (c.wants_dog == DogKind::Red) ++want[static_cast<int>(Sauce::Red)];
        if (c.wants_dog == DogKind::Yellow) ++want[static_cast<int>(Sauce::Yellow)];
    }
    for (const auto& b : seen_.buns)
        if (b.shown) --want[static_cast<int>(b.sauce)];
    for (const Sauce sauce : {Sauce::Red, Sauce::Yellow}) {
        if (want[static_cast<int>(sauce)] <= 0) continue;
        // A ready plain hot dog first (perfect ones best), else an empty bun.
        int best = -1, best_score = -1;
        for (std::size_t k = 0; k < seen_.buns.size(); ++k) {
            const BunSeen& b = seen_.buns[k];
            if (!b.shown || !b.at_home || b.sauce != Sauce::None) continue;
            const int score = b.sausage ? (b.perfect ? 3 : 2) : 1;
            if (score > best_score) {
                best = static_cast<int>(k);
                best_score = score;
            }
        }
        if (best < 0) continue;
        const Vec2 bottle = sauce == Sauce::Red ? reader_.red_sauce : reader_.yellow_sauce;
        return PointerAction::drag(bottle, onto_bun(best, reader_.sauce_half),
                                   sauce == Sauce::Red ? "red sauce on a bun" : "yellow sauce on a bun");
    }
    return std::nullopt;
}

std::optional<PointerAction> UsStrategy::cupcake() {
    if (!seen_.cupcake_shown) return std::nullopt;
    // For a customer about to give up whose order is not on the counter yet.
    for (std::size_t n = 0; n < seen_.customers.size(); ++n) {
        const CustomerSeen& c = seen_.customers[n];
        if (!c.seated || c.patience >= kCupcakePatience) continue;
        bool dog_ready = c.wants_dog == DogKind::None, coke_ready = !c.wants_coke;
        for (const auto& b : seen_.buns) dog_ready = dog_ready || (b.shown && b.kind() == c.wants_dog);
        for (const auto& b : seen_.bottles) coke_ready = coke_ready || b.shown;
        if (!dog_ready || !coke_ready) return PointerAction::drag(reader_.cupcake, c.screen, "a cupcake for a tired customer");
    }
    return std::nullopt;
}

std::optional<PointerAction> UsStrategy::bin_burnt() {
    for (const auto& s : seen_.sausages)
        if (s.shown && s.at_home && s.doneness == Doneness::Burnt)
            return PointerAction::drag(s.screen, reader_.dustbin, "burnt sausage into the bin");
    return std::nullopt;
}

std::optional<PointerAction> UsStrategy::refill(const BotMoment& at) {
    const double now = at.now;
    const int left = seen_.clock.value_or(120);
    if (left > kStopCookingAt) {
        int free_plates = 0, empty_buns = 0, on_grill = 0, free_grill = 0;
        for (const auto& b : seen_.buns) {
            free_plates += b.usable && !b.shown ? 1 : 0;
            empty_buns += b.shown && !b.sausage ? 1 : 0;
        }
        for (std::size_t k = 0; k < seen_.sausages.size(); ++k) {
            on_grill += seen_.sausages[k].shown ? 1 : 0;
            free_grill += seen_.grill_usable[k] && !seen_.sausages[k].shown ? 1 : 0;
        }
        // No more buns out than the hand can fill and hand over while they are fresh: more plates
        // help a quick hand and would only take a slow one's moves.
        const int buns_out = count_shown(seen_.buns);
        const int buns_kept = std::max(2, static_cast<int>(at.actions_per_second * kBunsPerAction));
        if (free_plates > 0 && buns_out < buns_kept)
            if (auto a = tap_source(Source::BunBox, reader_.bun_box, "a bun on a plate", now)) return a;
        // A sausage is put on only when a bun will be there to take it before it burns, and
        // no more at once than the hand can take off in time (two moves a sausage, or more).
        const int hand_keeps = std::max(1, static_cast<int>(at.actions_per_second * kSausagesPerAction));
        if (free_grill > 0 && on_grill < empty_buns + free_plates && on_grill < hand_keeps)
            if (auto a = tap_source(Source::SausageBox, reader_.sausage_box, "a sausage on the grill", now)) return a;
    }
    if (seen_.crate_shown) {
        const int bottles = count_shown(seen_.bottles);
        int wanted = 0;
        for (const auto& c : seen_.customers) wanted += c.seated && c.wants_coke ? 1 : 0;
        // One bottle ready for the next customer as well.
        if (bottles < wanted + 1)
            if (auto a = tap_source(Source::Crate, reader_.coke_crate, "a coke from the crate", now)) return a;
    }
    return std::nullopt;
}

std::optional<PointerAction> UsStrategy::specials(double now) {
    const int left = seen_.clock.value_or(120);
    if (seen_.radio_shown && !seen_.radio_playing)
        if (auto a = tap_source(Source::Radio, reader_.radio, "switch the radio on", now)) return a;
    // A customer is called only for food that waits for nobody: more would only queue.
    if (seen_.bell_shown && left > kBellUntil && left < kBellFrom && counter_.free_places(seen_) > 0 && spare_hot_dogs() > 0)
        if (auto a = tap_source(Source::Bell, reader_.bell, "ring the bell", now)) return a;
    return std::nullopt;
}

}  // namespace sk
