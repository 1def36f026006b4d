/*
 * Finds the noodle stand's objects once, keeps handles to them, and turns their present look into
 * plain values on each read. The constructor also fixes the screen points for ingredients and
 * stacks, and the home positions of movable things. read() then resolves the handles, compares
 * positions with those homes and derives each state from which child objects show and what their
 * pictures are called. The street and special items go through shared readers, which can work even
 * when the noodle stand itself is absent.
 */
#include "bot/china/view.h"

#include <cmath>
#include <string>

#include "bot/reading_kit.h"
#include "content/china/layout.h"
#include "platform/engine.h"

namespace sk {

using namespace reading;

namespace {

// Where the stand's things stand is part of knowing the stand, as a player knows it.
namespace L = china_layout;

bool near(Vec3 a, Vec3 b) { return StreetReader::near(a, b); }

}  // namespace

ChinaSceneReader::ChinaSceneReader(const BotView& view)
    : engine_(view.engine()),
      street_(view, view.find("Customers"), view.find("HUD")),
      specials_(view, view.find("Stand")) {
    const GameObject* stand = view.find("Stand");
    street_found_ = stand && view.find("Customers") && view.find("HUD");
    // The first pan marks this as the noodle stand. Without it the counter is still read, but the
    // points and handles below stay unset and found() is false.
    found_ = street_found_ && BotView::below(stand, "pan0");
    if (!found_) return;
    // These points are worked out once, so they hold as long as neither the stand nor the camera
    // moves.
    auto point = [&](std::string_view path) { return view.screen_point_below(stand, path); };
    raw_noodles = point("RawNoodles");
    noodle_veg = point("NoodleVeg");
    soup_veg = point("SoupVeg");
    plate_stack = point("PlateStack");
    bowl_stack = point("BowlStack");
    dustbin = point("dustbin");
    cupcake = point("Cupcake");
    bell = point("Bell");
    radio = point("Radio");
    empty_spot = street_.empty_spot;
    bowl_stack_ = handle_of(BotView::below(stand, "BowlStack"));
    for (int k = 0; k < 3; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const GameObject* pan = BotView::below(stand, numbered("pan", k));
        // The values follow the member order of UtensilParts: root, food, second, ready, soup. A
        // pan has no soup part, and a pot below fills just the root and soup.
        pan_[i] = {handle_of(pan), handle_of(BotView::below(pan, "Food")), handle_of(BotView::below(pan, "Second")),
                   handle_of(BotView::below(pan, "Ready")), {}};
        // Homes come from the layout, not from where the object is now, so one being dragged or
        // sliding back is recognised as away.
        pan_home_[i] = L::kPanPos[i];
        const GameObject* pot = BotView::below(stand, numbered("pot", k));
        pot_[i] = {handle_of(pot), {}, {}, {}, handle_of(BotView::below(pot, "Soup"))};
        pot_home_[i] = L::kPotPos[i];
    }
    for (int k = 0; k < 6; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const GameObject* plate = BotView::below(stand, numbered("plate", k));
        // The lock hangs under the stand, not under the plate; the bowl locks hang under
        // BowlStack.
        plate_[i] = {handle_of(plate), handle_of(BotView::below(plate, "Noodles")),
                     handle_of(BotView::below(stand, numbered("PlateLock", k)))};
        plate_home_[i] = L::kPlatePos[i];
        const GameObject* bowl = BotView::below(stand, numbered("soupBowl", k));
        bowl_[i] = {handle_of(bowl), handle_of(BotView::below(bowl, "Soup")),
                    handle_of(BotView::below(stand, numbered("BowlStack/BowlLock", k)))};
        bowl_home_[i] = L::kBowlPos[i];
    }
}

// Resolves the handle afresh at each use, so no object pointer is kept between reads. An empty
// handle gives null.
const GameObject* ChinaSceneReader::get(ObjectHandle h) const { return h ? engine_.resolve(h) : nullptr; }

void ChinaSceneReader::read(const BotView& view, ChinaSeen& out) const {
    // Starts from a blank counter so nothing from the previous read lingers, even if the street
    // was not found.
    out.counter = ChinaCounterSeen{};
    if (street_found_) read_counter(view, street_, specials_, out.counter, [](CounterCustomerSeen&, std::string_view) {});
    if (!found_) return;
    using B = BotView;
    for (std::size_t k = 0; k < 3; ++k) {
        UtensilSeen& pan = out.pans[k];
        const GameObject* p = get(pan_[k].root);
        // Resetting also sets the state to Locked, which is what a pan that doesn't show is
        // reported as.
        pan = {};
        if (B::shown(p)) {
            const Vec3 at = B::world_position(p);
            pan.at_home = near(at, pan_home_[k]);
            pan.screen = view.screen_point(at);
            const GameObject* ready = get(pan_[k].ready);
            // Checked from the latest stage back to the earliest, so the most advanced part that
            // shows decides. A ready part showing with a "-burnt" picture gives Burnt, whatever
            // the parts for earlier stages show.
            if (B::shown(ready))
                pan.state = ends_with(B::picture(ready), "-burnt") ? PanState::Burnt : PanState::Done;
            else if (B::shown(get(pan_[k].second)))
                pan.state = PanState::Cooking;
            else if (const GameObject* food = get(pan_[k].food); B::shown(food))
                pan.state = ends_with(B::picture(food), "-veg") ? PanState::Vegetables : PanState::Noodles;
            else
                pan.state = PanState::Empty;
        }
        UtensilSeen& pot = out.pots[k];
        const GameObject* q = get(pot_[k].root);
        pot = {};
        if (B::shown(q)) {
            const Vec3 at = B::world_position(q);
            pot.at_home = near(at, pot_home_[k]);
            pot.screen = view.screen_point(at);
            pot.state = B::shown(get(pot_[k].soup)) ? PanState::Done : PanState::Empty;
        }
    }
    // Must be set before the dishes are read, because it decides whether any bowl place counts as
    // open.
    out.soup_sold = B::shown(get(bowl_stack_));
    auto read_dish = [&](const DishParts& parts, Vec3 home, bool open, DishSeen& d) {
        d = {};
        // Set before the check for a dish, as put_out_dishes looks for places that are usable and
        // still bare.
        d.usable = open && !B::shown(get(parts.lock));
        const GameObject* item = get(parts.item);
        d.shown = B::shown(item);
        if (!d.shown) return;
        const Vec3 at = B::world_position(item);
        d.at_home = near(at, home);
        d.screen = view.screen_point(at);
        const GameObject* food = get(parts.food);
        d.filled = B::shown(food);
        d.perfect = d.filled && ends_with(B::picture(food), "-perfect");
    };
    for (std::size_t k = 0; k < 6; ++k) {
        read_dish(plate_[k], plate_home_[k], true, out.plates[k]);
        read_dish(bowl_[k], bowl_home_[k], out.soup_sold, out.bowls[k]);
    }
}

}  // namespace sk
