/*
 * Plays a burger stand by reading the scene's objects and answering with one tap or drag at a
 * time. The constructor finds the objects once and keeps handles, which later calls resolve again.
 * Each call of next_action rebuilds its picture of boards, grill and stock from what is shown,
 * then returns the first move that applies: coins, grill, serving, refills, tutorial bubble.
 * Between calls it remembers only its last box tap, the boxes left alone for a while and the idle
 * time. The caller has to report a performed action through acted, or a refused refill goes
 * unnoticed. Once day_over holds, after_day picks the button to press.
 */
#include "bot/aus/strategy.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "bot/reading_kit.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace sk {

using namespace reading;

namespace {

using B = BotView;

constexpr double kReadBubbleSeconds = 0.7;
// After a box tap that did not raise its item count, that box is left alone for this many seconds,
// so the bot does not tap it again and again.
constexpr double kQuietAfterRefusal = 1.5;
constexpr float kSeatedWithin = 7.5f;  // world x: a customer further out is walking
constexpr Vec3 kEmptyStreet{-8.4f, 3.5f, 0};
// This order is the index shared by Wants::toppings, the topping handles of each burger and the
// bowls. Changing it here alone would put the wrong topping on a bun.
constexpr std::array<const char*, 3> kToppings{"Tomato", "Onion", "Cabbage"};

bool has(std::string_view s, std::string_view word) { return s.find(word) != std::string_view::npos; }
std::string at(const char* base, int k) { return std::string(base) + std::to_string(k); }
// A looser test than resting: a board's piece counts as wanted from just over half size, while an
// item must be over 0.9 before it is dragged.
bool on_board(const GameObject* place) { return B::shown(place) && place->local_scale().x > 0.5f; }
// A resting item stands where the stand put it, at full size (not in a hand, not popping in).
bool resting(const GameObject* o) { return B::shown(o) && o->local_scale().x > 0.9f; }

// What a seated customer still wants, read off its board.
struct Wants {
    // Borrowed from the engine and resolved anew in each next_action call, so it must not be kept
    // beyond that call.
    const GameObject* who = nullptr;
    // Stays at 1 when the board has no fill to read, which sorts that customer among the patient
    // ones.
    float patience = 1;
    std::array<bool, 3> toppings{};  // tomato, onion, cabbage
    bool burger = false, fries = false, coke = false;
};

}  // namespace

AusStrategy::AusStrategy(const BotView& view) : engine_(&view.engine()) {
    const GameObject* stand = view.find("Stand");
    stand_ = handle_of(stand);
    for (int k = 0; k < kSlots; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const GameObject* bun = B::below(stand, at("burger", k));
        burgers_[i].bun = handle_of(bun);
        burgers_[i].patty = handle_of(B::below(bun, "Patty"));
        // The topping handles hang below their own bun, so what a burger carries is read from
        // which of its children are shown.
        for (std::size_t t = 0; t < 3; ++t) burgers_[i].toppings[t] = handle_of(B::below(bun, kToppings[t]));
        patties_[i] = handle_of(B::below(stand, at("Patty", k)));
        packs_[i] = handle_of(B::below(stand, at("FriesStation/Fries", k)));
        plate_locks_[i] = handle_of(B::below(stand, at("PlateLock", k)));
    }
    for (int k = 0; k < kCokes; ++k) cokes_[static_cast<std::size_t>(k)] = handle_of(B::below(stand, at("Coke", k)));
    for (int n = 0; n < kPool; ++n) {
        CustomerParts& c = customers_[static_cast<std::size_t>(n)];
        const GameObject* root = view.find(at("Customers/Pool/customer_", n));
        const GameObject* board = B::below(root, "board");
        c.root = handle_of(root);
        c.board = handle_of(board);
        c.plate = handle_of(B::below(board, "plate"));
        c.food = handle_of(B::below(board, "plate/food"));
        c.fries = handle_of(B::below(board, "fries"));
        c.drink = handle_of(B::below(board, "drink"));
        c.fill = handle_of(B::below(board, "patience/fill"));
    }
    for (int p = 0; p < kPlaces; ++p) piles_[static_cast<std::size_t>(p)] = handle_of(view.find(at("Customers/CoinPiles/coins_", p)));
    // The order bun, patty, coke, fries is the box number used by refill, counts and quiet_until_,
    // so all of them have to change together.
    boxes_ = {handle_of(B::below(stand, "BunBox")), handle_of(B::below(stand, "PattyBox")),
              handle_of(B::below(stand, "CokeCrate")), handle_of(B::below(stand, "FriesStation/Fryer"))};
    // Builds paths such as "TomatoStock/Tomato", in the order of kToppings.
    for (std::size_t t = 0; t < 3; ++t)
        bowls_[t] = handle_of(B::below(stand, std::string(kToppings[t]) + "Stock/" + kToppings[t]));
    for (int g = 0; g < 3; ++g) grills_[static_cast<std::size_t>(g)] = handle_of(B::below(stand, at("Grill", g)));
    dustbin_ = handle_of(B::below(stand, "dustbin"));
    end_panel_ = handle_of(view.find("HUD/GameOverPanel"));
    end_heading_ = handle_of(view.find("HUD/GameOverPanel/Panel/Heading"));
    next_button_ = handle_of(view.find("HUD/GameOverPanel/Panel/NextButton"));
    restart_button_ = handle_of(view.find("HUD/GameOverPanel/Panel/RestartButton"));
    pause_panel_ = handle_of(view.find("HUD/PausePanel"));
    banner_ = handle_of(view.find("HUD/StartBanner"));
    bubble_world_ = handle_of(view.find("HudWorld/TutorialWorld"));
    bubble_canvas_ = handle_of(view.find("HUD/TutorialCanvas"));
}

const GameObject* AusStrategy::get(ObjectHandle h) const { return h ? engine_->resolve(h) : nullptr; }

// Turns the refill proposed by next_action into the one to be judged later. For any other action
// pending_box_ is -1, so an earlier box tap is then forgotten unjudged.
void AusStrategy::acted(const PointerAction&, const BotMoment&) {
    last_box_ = pending_box_;
    count_at_touch_ = pending_count_;
    pending_box_ = -1;
}

bool AusStrategy::day_over(const BotView&) const { return B::shown(get(end_panel_)); }

std::optional<PointerAction> AusStrategy::after_day(const BotView& view) {
    // The day counts as won only if the heading is exactly this text; any other heading leads to
    // the restart button.
    const bool won = B::text(get(end_heading_)) == "成功的一天!";
    const GameObject* button = get(won ? next_button_ : restart_button_);
    if (!B::shown(button)) return std::nullopt;
    return PointerAction::tap(view.screen_point(*button), won ? "next level" : "try the day again");
}

std::optional<PointerAction> AusStrategy::next_action(const BotView& view, const BotMoment& moment) {
    // Cleared before the early returns, so a refill that was proposed but never performed cannot
    // be credited to a later action.
    pending_box_ = -1;
    if (!get(stand_) || day_over(view) || B::shown(get(pause_panel_)) || B::shown(get(banner_))) return std::nullopt;
    auto tap = [&](const GameObject* o, const char* what) { return PointerAction::tap(view.screen_point(*o), what); };
    auto move = [&](const GameObject* a, const GameObject* b, const char* what) {
        return PointerAction::drag(view.screen_point(*a), view.screen_point(*b), what);
    };

    // Coins first: a full counter brings nobody.
    for (const ObjectHandle h : piles_)
        if (const GameObject* pile = get(h); B::shown(pile)) return tap(pile, "collect coins");

    // The boards, the customer with the least patience first.
    std::array<Wants, kPool> people{};
    // Counts the filled entries at the front of people; the loops below stop there because the
    // rest have no customer.
    int seated = 0;
    for (const CustomerParts& parts : customers_) {
        const GameObject* board = get(parts.board);
        if (!B::shown(board) || board->local_scale().x < 0.95f) continue;
        const GameObject* who = get(parts.root);
        if (std::abs(B::world_position(who).x) > kSeatedWithin) continue;
        Wants& w = people[static_cast<std::size_t>(seated++)];
        w = Wants{};
        w.who = who;
        if (on_board(get(parts.plate))) {
            w.burger = true;
            const std::string_view pic = B::picture(get(parts.food));
            // A picture ending in "complete" means all three toppings. Otherwise each is looked up
            // by name: one holding "tomato" and "onion" gives true, true, false.
            const bool all = ends_with(pic, "complete");
            w.toppings = {all || has(pic, "tomato"), all || has(pic, "onion"), all || has(pic, "cabbage")};
        }
        w.fries = on_board(get(parts.fries));
        w.coke = on_board(get(parts.drink));
        if (const GameObject* fill = get(parts.fill)) w.patience = fill->local_scale().y;
    }
    // At most eight people: a plain insertion sort keeps the order stable.
    for (int i = 1; i < seated; ++i)
        for (int j = i; j > 0 && people[static_cast<std::size_t>(j)].patience < people[static_cast<std::size_t>(j - 1)].patience; --j)
            std::swap(people[static_cast<std::size_t>(j)], people[static_cast<std::size_t>(j - 1)]);

    // The grill: burnt patties to the bin, perfect ones onto a bun without a patty.
    for (const ObjectHandle h : patties_) {
        // Patties that are neither burnt nor perfect stay where they are. A perfect one with no
        // free bun is passed over too, and the search goes on.
        const GameObject* patty = get(h);
        if (!resting(patty)) continue;
        const std::string_view pic = B::picture(patty);
        if (ends_with(pic, "burnt")) return move(patty, get(dustbin_), "bin a burnt patty");
        if (!ends_with(pic, "perfect")) continue;
        for (const BurgerParts& b : burgers_)
            if (const GameObject* bun = get(b.bun); resting(bun) && !B::shown(get(b.patty)))
                return move(patty, bun, "patty onto a bun");
    }

    // Serve: a burger that matches the board, fries, a coke; toppings for the kind a board shows.
    std::array<bool, kSlots> promised{};
    // Runs in order of patience, so the most urgent customer gets first claim on a bun.
    for (int n = 0; n < seated; ++n) {
        const Wants& w = people[static_cast<std::size_t>(n)];
        if (w.burger) {
            for (std::size_t b = 0; b < burgers_.size(); ++b) {
                const GameObject* bun = get(burgers_[b].bun);
                if (!resting(bun) || promised[b]) continue;
                // fits means exactly the wanted toppings, within means none that is unwanted. For
                // a board with tomato and onion, a bun with tomato alone is within but does not
                // fit, so onion is added; a bun with cabbage is skipped.
                bool fits = true, within = true;
                for (std::size_t t = 0; t < 3; ++t) {
                    const bool on = B::shown(get(burgers_[b].toppings[t]));
                    fits = fits && on == w.toppings[t];
                    within = within && (!on || w.toppings[t]);
                }
                if (!within) continue;  // this burger has a topping the board does not show
                // Reserved even if nothing can be done for it yet, such as when its patty is
                // missing. Otherwise the next customer's toppings could go onto the same bun.
                promised[b] = true;
                if (fits && B::shown(get(burgers_[b].patty))) return move(bun, w.who, "serve a burger");
                for (std::size_t t = 0; t < 3; ++t)
                    if (w.toppings[t] && !B::shown(get(burgers_[b].toppings[t])))
                        if (const GameObject* bowl = get(bowls_[t]); B::shown(bowl))
                            return move(bowl, bun, "a topping onto a burger");
                // One bun per customer: without this, a second bun would be claimed for the same
                // order.
                break;
            }
        }
        if (w.fries)
            for (const ObjectHandle h : packs_)
                if (const GameObject* pack = get(h); resting(pack)) return move(pack, w.who, "serve fries");
        if (w.coke)
            for (const ObjectHandle h : cokes_)
                if (const GameObject* bottle = get(h); resting(bottle)) return move(bottle, w.who, "serve a coke");
    }

    // Refills, as far as the boards ask for them.
    int buns = 0, bunsWithoutPatty = 0, patties = 0, packs = 0, bottles = 0, plates = 2, grills = 0;
    for (std::size_t k = 0; k < kSlots; ++k) {
        const bool bun = B::shown(get(burgers_[k].bun));
        buns += bun ? 1 : 0;
        bunsWithoutPatty += bun && !B::shown(get(burgers_[k].patty)) ? 1 : 0;
        patties += B::shown(get(patties_[k])) ? 1 : 0;
        packs += B::shown(get(packs_[k])) ? 1 : 0;
        // The first two plates are counted as open from the start; each later one adds to the
        // total when its lock is not shown.
        plates += k >= 2 && !B::shown(get(plate_locks_[k])) ? 1 : 0;
    }
    for (const ObjectHandle h : cokes_) bottles += B::shown(get(h)) ? 1 : 0;
    for (const ObjectHandle h : grills_) grills += B::shown(get(h)) ? 1 : 0;
    int burgersWanted = 0, friesWanted = 0, cokesWanted = 0;
    for (int n = 0; n < seated; ++n) {
        burgersWanted += people[static_cast<std::size_t>(n)].burger ? 1 : 0;
        friesWanted += people[static_cast<std::size_t>(n)].fries ? 1 : 0;
        cokesWanted += people[static_cast<std::size_t>(n)].coke ? 1 : 0;
    }
    // Same order as boxes_, so bottles come before packs.
    const std::array<int, kBoxes> counts{buns, patties, bottles, packs};
    // Judges the last box tap by its result. With 2 buns at the touch and still 2 at time 10, the
    // bun box stays quiet until 11.5.
    if (last_box_ >= 0) {
        if (counts[static_cast<std::size_t>(last_box_)] <= count_at_touch_)
            quiet_until_[static_cast<std::size_t>(last_box_)] = moment.now + kQuietAfterRefusal;
        last_box_ = -1;
    }
    // Returns nothing when the box is hidden or quiet, so the caller falls through to the next
    // refill. Otherwise it notes the box and its present count for acted to take over.
    auto refill = [&](int which, const char* what) -> std::optional<PointerAction> {
        const auto i = static_cast<std::size_t>(which);
        const GameObject* box = get(boxes_[i]);
        if (!B::shown(box) || moment.now < quiet_until_[i]) return std::nullopt;
        pending_box_ = which;
        pending_count_ = counts[i];
        return tap(box, what);
    };
    // Keeps one bun more than the boards ask for, within the open plates. With 3 burgers wanted
    // and 2 plates the limit is 2; with none wanted and 4 plates it is also 2.
    if (buns < std::min(plates, std::max(1, burgersWanted) + 1))
        if (auto a = refill(0, "a bun")) return a;
    // No more patties at once than the hand takes off in time (two a move a second).
    const int hand_keeps = std::max(2, static_cast<int>(moment.actions_per_second * 2));
    // Aims for one patty per bare bun and at least one in stock, capped by two per grill and by
    // the hand's speed. At 2 actions a second the speed cap is 4.
    if (patties < std::max(1, bunsWithoutPatty) && patties < 2 * grills && patties < hand_keeps)
        if (auto a = refill(1, "a patty")) return a;
    if (packs < friesWanted)
        if (auto a = refill(3, "fries")) return a;
    if (bottles < cokesWanted)
        if (auto a = refill(2, "a coke")) return a;

    // Nothing to do while a tutorial bubble speaks: read it, then tap to go on.
    const bool bubbleShown = B::shown(get(bubble_world_)) || B::shown(get(bubble_canvas_));
    if (!done_reading_bubble(bubbleShown, idle_since_, moment.now, kReadBubbleSeconds)) return std::nullopt;
    // Restarts the idle time at this tap, so the wait before the next one is not counted from an
    // older moment.
    idle_since_ = moment.now;
    return PointerAction::tap(view.screen_point(kEmptyStreet), "tap to go on");
}

}  // namespace sk
