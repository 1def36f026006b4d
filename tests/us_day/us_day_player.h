#pragma once
// A player for the US stand that only uses the pointer: it keeps buns on the plates and sausages
// on the grills, puts done sausages into buns, bins burnt ones, sauces a hot dog the way its
// customer wants it, hands it over by tap-then-tap, hands out cokes and picks up the coins. It
// looks at the stand the way a player looks at the screen: which items show, their pictures,
// and what the boards ask for.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "content/us/layout.h"
#include "core/Coins.h"
#include "core/UIManager.h"
#include "kitchen/us/HotDog.h"
#include "kitchen/us/US_Manager.h"
#include "specials/TutorialPanel.h"
#include "tests/us_day/us_day_fixture.h"

namespace sk::test {

class UsDayPlayed : public UsDay {
protected:
    using Orders = LevelManager::Orders;

    static std::string bun(int k) { return "Stand/hotdog" + std::to_string(k); }
    static std::string sausage(int k) { return "Stand/Sausage" + std::to_string(k); }
    static std::string coke(int k) { return "Stand/Coke" + std::to_string(k); }
    static std::string pile(int place) { return "Customers/CoinPiles/coins_" + std::to_string(place); }
    static bool is_hot_dog(Orders o) {
        return o == Orders::HOTDOG || o == Orders::HOTDOG_RED || o == Orders::HOTDOG_YELLOW;
    }

    // Presses on the empty street until the guide lets the day start.
    void start_the_day() {
        for (int presses = 0; !US_Manager::tutorialEnd && presses < 8; ++presses) {
            seconds(0.6f);
            press_world(kEmptyStreet);
        }
        ASSERT_TRUE(US_Manager::tutorialEnd);
    }

    std::optional<int> first_shown(std::string (*name)(int), int count, bool want_shown = true) const {
        for (int k = 0; k < count; ++k)
            if (shown(name(k)) == want_shown) return k;
        return std::nullopt;
    }
    const HotDog& hot_dog(int k) const { return *object(bun(k))->get<HotDog>(); }

    // Sauces bun `k` as `kind` wants it (a plain hot dog wants none), then hands it to `c`.
    void hand_hot_dog(int k, Customer& c, Orders kind) {
        if (kind == Orders::HOTDOG_RED) {
            tap("RedSauce");
            tap(bun(k));
        } else if (kind == Orders::HOTDOG_YELLOW) {
            tap("YellowSauce");
            tap(bun(k));
        }
        tap(bun(k));
        tap(path_of(c));
    }

    // Moves one sausage into a bun that has none; bins a burnt one.
    void tend_grills() {
        for (int j = 0; j < us_layout::kGrillPlaces; ++j) {
            if (!shown(sausage(j))) continue;
            const std::string pic = picture_of(sausage(j));
            if (pic == us_layout::pic::kSausages[3]) {
                tap(sausage(j));
                tap("Stand/dustbin");
                return;
            }
            if (pic != us_layout::pic::kSausages[2]) continue;
            for (int k = 0; k < us_layout::kPlates; ++k) {
                if (shown(bun(k)) && !hot_dog(k).tikki) {
                    tap(sausage(j));
                    tap(bun(k));
                    return;
                }
            }
        }
    }

    // Serves the customer who has waited longest (or only `only`) with something ready for it.
    void serve_someone(const Customer* only = nullptr) {
        std::vector<Customer*> queue = seated();
        if (only) std::erase_if(queue, [only](const Customer* c) { return c != only; });
        std::sort(queue.begin(), queue.end(), [](auto* a, auto* b) { return a->myWaitingTime > b->myWaitingTime; });
        for (Customer* c : queue) {
            if (c->holds(Orders::COKE)) {
                if (const auto k = first_shown(coke, us_layout::kCokePlaces)) {
                    tap(coke(*k));
                    tap(path_of(*c));
                    return;
                }
            }
            for (const Orders want : c->myOrder) {
                if (!is_hot_dog(want)) continue;
                for (int k = 0; k < us_layout::kPlates; ++k) {
                    const bool ready =
                        shown(bun(k)) && hot_dog(k).tikki && !hot_dog(k).redSauce && !hot_dog(k).yellowSauce;
                    if (ready) return hand_hot_dog(k, *c, want);
                }
            }
        }
    }

    void restock() {
        const US_Manager& us = *US_Manager::_instance;
        if (us.platesFilledCount < us.totalPlatesAvailable) tap("Stand/BunBox");
        if (us.grillsFilledCount < us.totalGrillsAvailable) tap("Stand/SausageBox");
        bool wantsCoke = false;
        for (const Customer* c : seated()) wantsCoke = wantsCoke || c->holds(Orders::COKE);
        if (wantsCoke && shown("Stand/CokeCrate") && us.cokesFilled < us.totalCokesAvailable) tap("Stand/CokeCrate");
    }

    void pick_up_coins() {
        for (int place = 0; place < us_layout::kCounterPlaces; ++place)
            if (shown(pile(place))) tap(pile(place));
    }

    // Plays until the day is over (or `limit` seconds have gone), a few moves every quarter second.
    void play_the_day(float limit) {
        for (float t = 0; t < limit && !UIManager::_instance->ending; t += 0.25f) {
            pick_up_coins();
            tend_grills();
            serve_someone();
            restock();
            seconds(0.25f);
        }
    }
};

}  // namespace sk::test
