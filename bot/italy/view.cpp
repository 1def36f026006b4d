#include "bot/italy/view.h"

#include <cmath>
#include <string>

#include "content/italy/layout.h"
#include "platform/engine.h"

namespace sk {

namespace {

// Where the stand's things stand is part of knowing the stand, as a player knows it.
namespace L = italy_layout;

constexpr float kAtHome = 0.05f;
constexpr std::string_view kOffers[] = {"BellPopupPanel", "BellPopupPanel2", "Whistle",  "Handcuff",
                                        "Radio",          "EarnGold",        "EarnCoin", "InsufficinetCoin",
                                        "InsufficinetGold", "GoldPanel"};

ObjectHandle handle_of(const GameObject* o) { return o ? o->handle() : ObjectHandle{}; }
std::string numbered(std::string_view base, int i) { return std::string(base) + std::to_string(i); }
bool ends_with(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}
bool near(Vec3 a, Vec3 b) { return std::abs(a.x - b.x) < kAtHome && std::abs(a.y - b.y) < kAtHome; }
bool still_on_board(const GameObject* place) { return BotView::shown(place) && place->local_scale().x > 0.5f; }

// Pictures: "...-veg" and "...-meat" for toppings, baked pizzas and board pictures.
PizzaKind kind_of(std::string_view picture) {
    if (ends_with(picture, "-veg")) return PizzaKind::Veg;
    if (ends_with(picture, "-meat")) return PizzaKind::Meat;
    return PizzaKind::None;
}

}  // namespace

ItalySceneReader::ItalySceneReader(const BotView& view) : engine_(view.engine()) {
    const GameObject* stand = view.find("Stand");
    const GameObject* people = view.find("Customers");
    const GameObject* hud = view.find("HUD");
    found_ = stand && people && hud && BotView::below(stand, "Dough");
    if (!found_) return;
    hud_ = hud->handle();
    auto point = [&](std::string_view path) {
        const GameObject* o = BotView::below(stand, path);
        return o ? view.screen_point(*o) : Vec2{};
    };
    dough = point("Dough");
    crate = point("CokeCrate");
    dustbin = point("dustbin");
    vegetables = point("Vegetables");
    meat = point("Meat");
    cheese = point("CheeseBlock");
    fridge = view.screen_point(L::kFridgePos);
    for (int k = 0; k < 6; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const GameObject* base = BotView::below(stand, numbered("pizza", k));
        base_[i] = handle_of(base);
        base_topping_[i] = handle_of(BotView::below(base, "Topping"));
        base_cheese_[i] = handle_of(BotView::below(base, "Cheese"));
        base_home_[i] = L::kPlatePos[i] + L::kBaseOnPlateOffset;
        plate_lock_[i] = handle_of(BotView::below(stand, numbered("PlateLock", k)));
        oven_[i] = handle_of(BotView::below(stand, numbered("ovenPlace", k)));
        const GameObject* pizza = BotView::below(stand, numbered("pizzaOven", k));
        oven_pizza_[i] = handle_of(pizza);
        oven_topping_[i] = handle_of(BotView::below(pizza, "Topping"));
        oven_home_[i] = L::kOvenPos[i] + L::kPizzaInOvenOffset;
        bottle_[i] = handle_of(BotView::below(stand, numbered("Coke", k)));
        bottle_home_[i] = L::kCokePlacePos[i] + L::kCokeOnPlaceOffset;
        fridge_bottle_[i] = handle_of(BotView::below(stand, numbered("Fridge/FridgeBottle", k)));
    }
    for (int n = 0; n < ItalySeen::kCustomers; ++n) {
        const GameObject* c = BotView::below(people, numbered("Pool/customer_", n));
        CustomerParts& parts = customer_[static_cast<std::size_t>(n)];
        parts.root = handle_of(c);
        parts.board = handle_of(BotView::below(c, "board"));
        parts.plate = handle_of(BotView::below(c, "board/plate"));
        parts.food = handle_of(BotView::below(c, "board/plate/food"));
        parts.drink = handle_of(BotView::below(c, "board/drink"));
        parts.fill = handle_of(BotView::below(c, "board/patience/fill"));
    }
    for (int p = 0; p < ItalySeen::kPlaces; ++p) {
        const auto i = static_cast<std::size_t>(p);
        pile_[i] = handle_of(BotView::below(people, numbered("CoinPiles/coins_", p)));
        pile_home_[i] = L::kCoinPiles[i];
        place_x_[i] = L::kCustomerPlaces[i].x;
    }
    meat_ = handle_of(BotView::below(stand, "Meat"));
    crate_ = handle_of(BotView::below(stand, "CokeCrate"));
    fridge_ = handle_of(BotView::below(stand, "Fridge"));
    handcuff_ = handle_of(BotView::below(stand, "Handcuff"));
    thief_ = handle_of(BotView::below(people, "thief"));
    clock_ = handle_of(BotView::below(hud, "UIPanel/Timer/Value"));
    banner_ = handle_of(BotView::below(hud, "StartBanner"));
    end_panel_ = handle_of(BotView::below(hud, "GameOverPanel"));
    end_heading_ = handle_of(BotView::below(hud, "GameOverPanel/Panel/Heading"));
    pause_panel_ = handle_of(BotView::below(hud, "PausePanel"));
    bubble_canvas_ = handle_of(BotView::below(hud, "TutorialCanvas"));
    bubble_world_ = handle_of(view.find("HudWorld/TutorialWorld"));
    // A touch between the counter and the stand's items lands on nothing.
    for (const Vec3 w : {Vec3{-0.6f, -0.95f, 0}, Vec3{2.3f, -0.95f, 0}, Vec3{-4.5f, -1.0f, 0}, Vec3{0, 3.4f, 0}}) {
        empty_spot = view.screen_point(w);
        if (!view.touched_at(empty_spot)) break;
    }
}

const GameObject* ItalySceneReader::get(ObjectHandle h) const { return h ? engine_.resolve(h) : nullptr; }

void ItalySceneReader::read_motion(const BotView& view, ItalySeen& out) const {
    if (!found_) return;
    using B = BotView;
    for (std::size_t k = 0; k < 6; ++k) out.ovens[k].shown = B::shown(get(oven_pizza_[k]));
    constexpr float kHalfWidth = L::kWorldWidth / 2;
    for (std::size_t n = 0; n < customer_.size(); ++n) {
        ItalyCustomerSeen& seen = out.customers[n];
        seen.id = customer_[n].root;
        seen.present = false;
        const GameObject* c = get(customer_[n].root);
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

void ItalySceneReader::read(const BotView& view, ItalySeen& out) const {
    out = ItalySeen{};
    if (!found_) return;
    using B = BotView;
    for (std::size_t k = 0; k < 6; ++k) {
        BaseSeen& base = out.bases[k];
        base.usable = k < 2 || !B::shown(get(plate_lock_[k]));
        const GameObject* b = get(base_[k]);
        base.shown = B::shown(b);
        if (base.shown) {
            const Vec3 at = B::world_position(b);
            base.at_home = near(at, base_home_[k]);
            base.screen = view.screen_point(at);
            if (const GameObject* t = get(base_topping_[k]); B::shown(t)) base.topping = kind_of(B::picture(t));
            base.cheese = B::shown(get(base_cheese_[k]));
        }
        OvenSeen& oven = out.ovens[k];
        const GameObject* o = get(oven_[k]);
        oven.usable = ends_with(B::picture(o), "-hot");
        if (o) oven.oven_screen = view.screen_point(*o);
        const GameObject* p = get(oven_pizza_[k]);
        oven.shown = B::shown(p);
        if (oven.shown) {
            const std::string_view pic = B::picture(p);
            oven.baking = ends_with(pic, "-raw") ? Baking::Raw : ends_with(pic, "-burnt") ? Baking::Burnt : Baking::Baked;
            oven.kind = oven.baking == Baking::Raw ? kind_of(B::picture(get(oven_topping_[k]))) : kind_of(pic);
            const Vec3 at = B::world_position(p);
            oven.at_home = near(at, oven_home_[k]);
            oven.screen = view.screen_point(at);
        }
        ItalyBottleSeen& bottle = out.bottles[k];
        const GameObject* c = get(bottle_[k]);
        bottle.shown = B::shown(c);
        if (bottle.shown) {
            const Vec3 at = B::world_position(c);
            bottle.at_home = near(at, bottle_home_[k]);
            bottle.chilled = ends_with(B::picture(c), "-chilled");
            bottle.screen = view.screen_point(at);
        }
        out.fridge_bottles += B::shown(get(fridge_bottle_[k])) ? 1 : 0;
    }
    read_motion(view, out);
    for (std::size_t n = 0; n < customer_.size(); ++n) {
        const CustomerParts& parts = customer_[n];
        ItalyCustomerSeen& seen = out.customers[n];
        const GameObject* board = get(parts.board);
        if (!seen.present || !B::shown(board)) continue;
        int place = -1;
        for (std::size_t p = 0; p < place_x_.size(); ++p)
            if (std::abs(seen.world.x - place_x_[p]) < kAtHome) place = static_cast<int>(p);
        seen.leaving = place < 0;
        seen.seated = place >= 0 && board->local_scale().x > 0.95f;
        if (!seen.seated) continue;
        if (still_on_board(get(parts.plate))) seen.wants_pizza = kind_of(B::picture(get(parts.food)));
        seen.wants_coke = still_on_board(get(parts.drink));
        if (const GameObject* fill = get(parts.fill)) seen.patience = fill->local_scale().y;
    }
    for (std::size_t p = 0; p < pile_.size(); ++p) {
        const GameObject* pile = get(pile_[p]);
        ItalyPileSeen& seen = out.piles[p];
        seen.shown = B::shown(pile);
        if (!seen.shown) continue;
        const Vec3 at = B::world_position(pile);
        seen.at_home = near(at, pile_home_[p]);
        seen.screen = view.screen_point(at);
    }
    out.meat_shown = B::shown(get(meat_));
    out.crate_shown = B::shown(get(crate_));
    out.fridge_shown = B::shown(get(fridge_));
    out.handcuffs_shown = B::shown(get(handcuff_));
    out.clock = B::clock_seconds(B::text(get(clock_)));
    out.banner_shown = B::shown(get(banner_));
    out.bubble_shown = B::shown(get(bubble_canvas_)) || B::shown(get(bubble_world_));
    out.end_panel_shown = B::shown(get(end_panel_));
    out.day_won = out.end_panel_shown && B::text(get(end_heading_)) == "成功的一天!";
    out.paused = B::shown(get(pause_panel_));
    if (const GameObject* hud = get(hud_))
        for (const GameObject* child : hud->children()) {
            if (!B::shown(child)) continue;
            for (const std::string_view name : kOffers)
                if (child->name == name) {
                    out.offer = child;
                    out.offer_name = name;
                }
        }
}

}  // namespace sk
