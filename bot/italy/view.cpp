/*
 * Turns the stand's scene objects into the plain values of ItalySeen. The constructor finds the
 * objects once and keeps handles, tap points and resting positions, which later readings resolve
 * and compare against. read() rebuilds the whole snapshot, while read_motion() updates a few
 * fields in place; both leave people to the shared StreetReader. If the stand is not found, read()
 * gives a default snapshot and read_motion() changes nothing.
 */
#include "bot/italy/view.h"

#include <cmath>
#include <string>

#include "bot/reading_kit.h"
#include "content/italy/layout.h"
#include "platform/engine.h"

namespace sk {

using namespace reading;

namespace {

// Where the stand's things stand is part of knowing the stand, as a player knows it.
namespace L = italy_layout;

bool near(Vec3 a, Vec3 b) { return StreetReader::near(a, b); }

// Pictures: "...-veg" and "...-meat" for toppings, baked pizzas and board pictures.
PizzaKind kind_of(std::string_view picture) {
    // A picture with neither ending, an empty one included, gives None.
    if (ends_with(picture, "-veg")) return PizzaKind::Veg;
    if (ends_with(picture, "-meat")) return PizzaKind::Meat;
    return PizzaKind::None;
}

}  // namespace

ItalySceneReader::ItalySceneReader(const BotView& view)
    : engine_(view.engine()), street_(view, view.find("Customers"), view.find("HUD")) {
    const GameObject* stand = view.find("Stand");
    const GameObject* people = view.find("Customers");
    const GameObject* hud = view.find("HUD");
    // The dough must be there too, so a scene that merely has the three roots is not taken for
    // this stand.
    found_ = stand && people && hud && BotView::below(stand, "Dough");
    if (!found_) return;
    // These points are worked out once, so they hold only as long as the things and the camera
    // stay where they are.
    auto point = [&](std::string_view path) { return view.screen_point_below(stand, path); };
    dough = point("Dough");
    crate = point("CokeCrate");
    dustbin = point("dustbin");
    vegetables = point("Vegetables");
    meat = point("Meat");
    cheese = point("CheeseBlock");
    fridge = view.screen_point(L::kFridgePos);
    // The count must match the six-element arrays here and in ItalySeen.
    for (int k = 0; k < 6; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const GameObject* base = BotView::below(stand, numbered("pizza", k));
        base_[i] = handle_of(base);
        base_topping_[i] = handle_of(BotView::below(base, "Topping"));
        base_cheese_[i] = handle_of(BotView::below(base, "Cheese"));
        // Where a base rests on its plate. read() compares the live position with it to tell a
        // resting base from one being moved; ovens and bottles work alike.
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
    meat_ = handle_of(BotView::below(stand, "Meat"));
    crate_ = handle_of(BotView::below(stand, "CokeCrate"));
    fridge_ = handle_of(BotView::below(stand, "Fridge"));
    handcuff_ = handle_of(BotView::below(stand, "Handcuff"));
    empty_spot = street_.empty_spot;
}

const GameObject* ItalySceneReader::get(ObjectHandle h) const { return h ? engine_.resolve(h) : nullptr; }

// Of an oven only `shown` is renewed: its kind, baking state and position stay as the last read()
// left them.
void ItalySceneReader::read_motion(const BotView& view, ItalySeen& out) const {
    if (!found_) return;
    using B = BotView;
    for (std::size_t k = 0; k < 6; ++k) out.ovens[k].shown = B::shown(get(oven_pizza_[k]));
    street_.read_motion(view, out);
}

void ItalySceneReader::read(const BotView& view, ItalySeen& out) const {
    // Starting afresh keeps old values from surviving: an oven emptied since the last reading goes
    // back to Baking::None.
    out = ItalySeen{};
    if (!found_) return;
    using B = BotView;
    for (std::size_t k = 0; k < 6; ++k) {
        BaseSeen& base = out.bases[k];
        // The first two plates count as open without a look at their locks; the others are open
        // when no lock shows.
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
        // Whether an oven can be used is told by its own picture, separately from the pizza object
        // in it.
        oven.usable = ends_with(B::picture(o), "-hot");
        if (o) oven.oven_screen = view.screen_point(*o);
        const GameObject* p = get(oven_pizza_[k]);
        oven.shown = B::shown(p);
        if (oven.shown) {
            const std::string_view pic = B::picture(p);
            // Baked is what remains when the picture ends in neither "-raw" nor "-burnt", so a new
            // picture name would count as baked and be served.
            oven.baking = ends_with(pic, "-raw") ? Baking::Raw : ends_with(pic, "-burnt") ? Baking::Burnt : Baking::Baked;
            // A raw pizza's own picture ends in "-raw" and cannot name its kind, so the topping
            // object is asked. A baked one ending in "-veg" gives Veg; a burnt one gives None.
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
    // Brings back the people whom the reset above cleared; the oven flags are simply read again.
    read_motion(view, out);
    street_.read_boards(out, [](ItalyCustomerSeen& seen, int, bool plateWanted, std::string_view food) {
        // Set only while the board still asks for food, so a customer whose pizza has arrived no
        // longer counts as an order in the strategy.
        if (plateWanted) seen.wants_pizza = kind_of(food);
    });
    street_.read_piles(view, out);
    out.meat_shown = B::shown(get(meat_));
    out.crate_shown = B::shown(get(crate_));
    out.fridge_shown = B::shown(get(fridge_));
    out.handcuffs_shown = B::shown(get(handcuff_));
    street_.read_hud(out);
}

}  // namespace sk
