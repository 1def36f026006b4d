#pragma once
// What every stand scene shows around its kitchen, as the bot reads it: the customers walking and
// seated with their boards, the coin piles, the thief, and the HUD (the day clock, the start
// banner, the guide's bubbles, the end and pause panels, the offers over the day). The handles are
// found once, when the scene is first seen; a stand's reader holds one and decodes its own food.
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

#include "bot/view.h"
#include "content/stand/layout.h"
#include "platform/game_object.h"
#include "platform/handle.h"

namespace sk {

// A customer as every stand's reader sees it; a stand's reader adds what its board asks for.
struct StreetPersonSeen {
    bool present = false;  // on screen
    bool seated = false;   // at a place with its board up
    bool leaving = false;  // walking off (its board shrinking or gone)
    bool wants_coke = false;  // the board's drink place still asks (soup on the noodle stand)
    float patience = 1;       // the bar's length, 1 full to 0 empty
    Vec3 world;
    Vec2 screen;
    ObjectHandle id;
};

struct StreetPileSeen {
    bool shown = false;
    bool at_home = false;  // resting on the counter, not flying to the coin counter
    int amount = 0;
    Vec2 screen;
};

// What every stand's reader sees around the kitchen, with its own kind of customer and pile.
template <class Customer, class Pile = StreetPileSeen>
struct StreetFields {
    static constexpr int kCustomers = 8;
    static constexpr int kPlaces = stand_layout::kCounterPlaces;
    std::array<Customer, kCustomers> customers{};
    std::array<Pile, kPlaces> piles{};
    bool thief_on_counter = false;
    Vec3 thief_world;
    Vec2 thief_screen;
    std::optional<int> clock;  // seconds left, as the day clock shows them
    bool banner_shown = false;  // the day-start banner types the target
    bool bubble_shown = false;  // a tutorial bubble speaks
    bool end_panel_shown = false;
    bool day_won = false;  // the end-of-day heading says the day was a success
    bool paused = false;
    const GameObject* offer = nullptr;  // an offer panel over the day
    std::string_view offer_name;
};

// The street as a stand with no reader of its own sees it (the stand's food is the board's picture).
struct StreetCustomerSeen : StreetPersonSeen {
    std::string_view food;  // the picture of the food its board still asks for, or empty
};

struct StreetSeen : StreetFields<StreetCustomerSeen> {};

class StreetReader {
public:
    static constexpr int kCustomers = 8;
    static constexpr int kPlaces = stand_layout::kCounterPlaces;
    static constexpr float kAtHome = 0.05f;  // world units: this close to its place, a thing rests there

    StreetReader(const BotView& view, const GameObject* people, const GameObject* hud);

    // A touch between the counter and the stand's items that lands on nothing.
    Vec2 empty_spot;

    // Where the customers and the thief are (every frame, while the hand is busy too).
    template <class Seen>
    void read_motion(const BotView& view, Seen& out) const;
    // The seated customers' boards; `food(seen, place, plateWanted, foodPicture)` reads the food.
    template <class Seen, class Food>
    void read_boards(Seen& out, Food&& food) const;
    // The coin piles on the counter.
    template <class Seen>
    void read_piles(const BotView& view, Seen& out) const;
    // The HUD: the clock, the banner, the bubbles, the end and pause panels, an offer panel.
    template <class Seen>
    void read_hud(Seen& out) const;

    // All of it, for a stand with no reader of its own.
    void read(const BotView& view, StreetSeen& out) const;

    static bool near(Vec3 a, Vec3 b) { return std::abs(a.x - b.x) < kAtHome && std::abs(a.y - b.y) < kAtHome; }
    // Still wanted on the board: shown and not shrunk away by a delivery.
    static bool still_on_board(const GameObject* place) {
        return BotView::shown(place) && place->local_scale().x > 0.5f;
    }

private:
    const GameObject* get(ObjectHandle h) const;

    struct CustomerParts {
        ObjectHandle root, board, plate, food, drink, fill;
    };
    Engine& engine_;
    std::array<CustomerParts, kCustomers> customer_{};
    std::array<ObjectHandle, kPlaces> pile_{}, pile_amount_{};
    ObjectHandle hud_, thief_, clock_, banner_, end_panel_, end_heading_, pause_panel_, bubble_canvas_, bubble_world_;
};

// The offers that can open over a day, by the name of their panel.
inline constexpr std::string_view kDayOffers[] = {
    "BellPopupPanel", "BellPopupPanel2", "Whistle",          "Handcuff",         "Radio",
    "EarnGold",       "EarnCoin",        "InsufficinetCoin", "InsufficinetGold", "GoldPanel"};

template <class Seen>
void StreetReader::read_motion(const BotView& view, Seen& out) const {
    using B = BotView;
    constexpr float kHalfWidth = stand_layout::kWorldWidth / 2;
    for (std::size_t n = 0; n < customer_.size(); ++n) {
        const GameObject* c = get(customer_[n].root);
        auto& seen = out.customers[n];
        seen.id = customer_[n].root;
        seen.present = false;
        if (!B::shown(c)) continue;
        seen.world = B::world_position(c);
        seen.present = std::abs(seen.world.x) < kHalfWidth + 0.5f;
        seen.screen = view.screen_point(seen.world);
    }
    out.thief_on_counter = false;
    if (const GameObject* thief = get(thief_); B::shown(thief)) {
        out.thief_world = B::world_position(thief);
        out.thief_on_counter = std::abs(out.thief_world.x) < kHalfWidth - 0.5f;
        out.thief_screen = view.screen_point(out.thief_world);
    }
    out.end_panel_shown = B::shown(get(end_panel_));
}

template <class Seen, class Food>
void StreetReader::read_boards(Seen& out, Food&& food) const {
    using B = BotView;
    for (std::size_t n = 0; n < customer_.size(); ++n) {
        const CustomerParts& parts = customer_[n];
        auto& seen = out.customers[n];
        if (!seen.present) continue;
        const GameObject* board = get(parts.board);
        if (!B::shown(board)) continue;  // walking in: no order yet
        int place = -1;
        for (std::size_t p = 0; p < stand_layout::kCustomerPlaces.size(); ++p)
            if (std::abs(seen.world.x - stand_layout::kCustomerPlaces[p].x) < kAtHome) place = static_cast<int>(p);
        seen.leaving = place < 0;
        seen.seated = place >= 0 && board->local_scale().x > 0.95f;
        if (!seen.seated) continue;
        food(seen, place, still_on_board(get(parts.plate)), B::picture(get(parts.food)));
        seen.wants_coke = still_on_board(get(parts.drink));
        // The bar's length on the board.
        if (const GameObject* fill = get(parts.fill)) seen.patience = fill->local_scale().y;
    }
}

template <class Seen>
void StreetReader::read_piles(const BotView& view, Seen& out) const {
    using B = BotView;
    for (std::size_t p = 0; p < pile_.size(); ++p) {
        const GameObject* pile = get(pile_[p]);
        auto& seen = out.piles[p];
        seen.shown = B::shown(pile);
        if (!seen.shown) continue;
        const Vec3 at = B::world_position(pile);
        seen.at_home = near(at, stand_layout::kCoinPiles[p]);
        if constexpr (requires { seen.amount; }) seen.amount = B::number(B::text(get(pile_amount_[p]))).value_or(0);
        seen.screen = view.screen_point(at);
    }
}

template <class Seen>
void StreetReader::read_hud(Seen& out) const {
    using B = BotView;
    out.clock = B::clock_seconds(B::text(get(clock_)));
    out.banner_shown = B::shown(get(banner_));
    out.bubble_shown = B::shown(get(bubble_canvas_)) || B::shown(get(bubble_world_));
    out.end_panel_shown = B::shown(get(end_panel_));
    out.day_won = out.end_panel_shown && B::text(get(end_heading_)) == "成功的一天!";
    out.paused = B::shown(get(pause_panel_));
    if (const GameObject* hud = get(hud_))
        for (const GameObject* child : hud->children()) {
            if (!B::shown(child)) continue;
            for (const std::string_view name : kDayOffers)
                if (child->name == name) {
                    out.offer = child;
                    out.offer_name = name;
                }
        }
}

}  // namespace sk
