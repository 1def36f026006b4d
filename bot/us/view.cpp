/*
 * Turns the US stand's scene into plain values the strategy can decide on. The constructor finds
 * the objects by name once and keeps their handles, touch points and resting places; later reads
 * resolve the handles and judge state from visibility, picture endings and distance from the
 * resting place. read rebuilds the whole UsSeen, while read_motion renews only what changes
 * between decisions, such as walking customers and which sausages are shown. Both leave early
 * unless the stand, the customers and the HUD were all found.
 */
#include "bot/us/view.h"

#include <cmath>
#include <string>

#include "bot/reading_kit.h"
#include "content/us/layout.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace sk {

using namespace reading;

namespace {

// Where the stand's things stand is part of knowing the stand, as a player knows it.
namespace L = us_layout;

Doneness doneness_of(std::string_view picture) {
    if (ends_with(picture, "-raw")) return Doneness::Raw;
    if (ends_with(picture, "-cooking")) return Doneness::Cooking;
    if (ends_with(picture, "-perfect")) return Doneness::Perfect;
    if (ends_with(picture, "-burnt")) return Doneness::Burnt;
    return Doneness::None;
}

// Board icons: "...board-hotdog", "...board-hotdog-yellow", "...board-hotdog-red".
DogKind dog_on_board(std::string_view picture) {
    // No name can match two of these endings, since the plain one must stop at "hotdog", so the
    // order of the tests does not matter.
    if (ends_with(picture, "-yellow")) return DogKind::Yellow;
    if (ends_with(picture, "-red")) return DogKind::Red;
    if (ends_with(picture, "hotdog")) return DogKind::Plain;
    return DogKind::None;
}

// Uses the street's own test, so at_home means the same for food as for coin piles: x and y each
// less than 0.05 world units off, depth ignored.
bool near(Vec3 a, Vec3 b) { return StreetReader::near(a, b); }

}  // namespace

// A sauced bun without a sausage is None, so serve cannot match it to an order; sausage_to_bun and
// add_sauce look at the sauce itself instead.
DogKind BunSeen::kind() const {
    if (!sausage) return DogKind::None;
    switch (sauce) {
        case Sauce::Red: return DogKind::Red;
        case Sauce::Yellow: return DogKind::Yellow;
        default: return DogKind::Plain;
    }
}

UsSceneReader::UsSceneReader(const BotView& view)
    : engine_(view.engine()),
      street_(view, view.find("Customers"), view.find("HUD")),
      specials_(view, view.find("Stand")) {
    const GameObject* stand = view.find("Stand");
    const GameObject* people = view.find("Customers");
    const GameObject* hud = view.find("HUD");
    found_ = stand && people && hud;
    if (!found_) return;
    stand_ = stand->handle();
    hud_world_ = handle_of(view.find("HudWorld"));

    // These screen points are worked out once, so they hold only while the camera and the stand's
    // things stay where they are.
    auto point = [&](std::string_view path) { return view.screen_point_below(stand, path); };
    bun_box = point("BunBox");
    sausage_box = point("SausageBox");
    coke_crate = point("CokeCrate");
    dustbin = point("dustbin");
    red_sauce = point("RedSauceStock/RedSauce");
    yellow_sauce = point("YellowSauceStock/YellowSauce");
    cupcake = point("Cupcake");
    bell = point("Bell");
    radio = point("Radio");

    for (int k = 0; k < 6; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const GameObject* sausage = BotView::below(stand, numbered("Sausage", k));
        sausage_[i] = handle_of(sausage);
        sausage_home[i] = L::kGrillPlacePos[i];
        // Two sausage places share a grill: places 0 and 1 use number 0, places 4 and 5 use number
        // 2.
        grill_of_place_[i] = handle_of(BotView::below(stand, numbered("Grill", k / 2)));
        const GameObject* bun = BotView::below(stand, numbered("hotdog", k));
        bun_[i] = handle_of(bun);
        // Resting places come from the layout, not from where the object is now, so that read can
        // tell an item lying in place from one being moved.
        bun_home[i] = L::kPlatePos[i] + L::kBunOnPlateOffset;
        bun_sauce_[i] = handle_of(BotView::below(bun, "Sauce"));
        const Vec2 half = L::kBunTouchSize * 0.5f;
        bun_rect[i] = {bun_home[i].x - half.x, bun_home[i].y - half.y, bun_home[i].x + half.x, bun_home[i].y + half.y};
        plate_lock_[i] = handle_of(BotView::below(stand, numbered("PlateLock", k)));
    }
    for (int k = 0; k < 9; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const GameObject* bottle = BotView::below(stand, numbered("Coke", k));
        bottle_[i] = handle_of(bottle);
        bottle_home[i] = L::kCokePlacePos[i] + L::kCokeOnPlaceOffset;
    }
    sauce_half = L::kSauceBottleSize * 0.5f;
    sausage_half = L::kSausageTouchSize * 0.5f;
    red_stock_ = handle_of(BotView::below(stand, "RedSauceStock"));
    crate_ = handle_of(BotView::below(stand, "CokeCrate"));
    empty_spot = street_.empty_spot;
}

Vec3 UsSceneReader::drop_on_bun(int k, Vec2 half, const std::array<bool, 6>& shown) const {
    const auto i = static_cast<std::size_t>(k);
    const Vec3 at = bun_home[i];
    for (const float dy : {0.0f, 0.15f, -0.15f, 0.3f, -0.3f, 0.45f, -0.45f}) {
        const Rect item{at.x - half.x, at.y + dy - half.y, at.x + half.x, at.y + dy + half.y};
        if (!item.overlaps(bun_rect[i])) continue;
        bool clash = false;
        for (std::size_t j = 0; j < bun_rect.size(); ++j) clash = clash || (j != i && shown[j] && item.overlaps(bun_rect[j]));
        if (!clash) return at + Vec3{0, dy, 0};
    }
    return at;
}

const GameObject* UsSceneReader::get(ObjectHandle h) const { return h ? engine_.resolve(h) : nullptr; }

void UsSceneReader::read_motion(const BotView& view, UsSeen& out) const {
    if (!found_) return;
    street_.read_motion(view, out);
    for (std::size_t k = 0; k < sausage_.size(); ++k) out.sausages[k].shown = BotView::shown(get(sausage_[k]));
}

void UsSceneReader::read(const BotView& view, UsSeen& out) const {
    // The fields below are filled only for things that are shown, so without this reset a hidden
    // item would keep its old position and state.
    out = UsSeen{};
    if (!found_) return;
    using B = BotView;

    for (std::size_t k = 0; k < 6; ++k) {
        out.grill_usable[k] = B::shown(get(grill_of_place_[k]));
        const GameObject* s = get(sausage_[k]);
        SausageSeen& seen = out.sausages[k];
        seen.shown = B::shown(s);
        if (seen.shown) {
            seen.doneness = doneness_of(B::picture(s));
            const Vec3 at = B::world_position(s);
            seen.at_home = near(at, sausage_home[k]);
            seen.screen = view.screen_point(at);
        }
        BunSeen& bun = out.buns[k];
        // The first two plates count as usable without asking for a lock; the other four do once
        // their lock is not shown.
        bun.usable = k < 2 || !B::shown(get(plate_lock_[k]));
        const GameObject* b = get(bun_[k]);
        bun.shown = B::shown(b);
        if (bun.shown) {
            const std::string_view pic = B::picture(b);
            // Any ending but "-empty" counts as a bun with a sausage, so one that is not perfect
            // can still be served.
            bun.sausage = !ends_with(pic, "-empty");
            bun.perfect = ends_with(pic, "-perfect");
            const Vec3 at = B::world_position(b);
            bun.at_home = near(at, bun_home[k]);
            bun.screen = view.screen_point(at);
            const GameObject* sauce = get(bun_sauce_[k]);
            // Only yellow is told by its ending; any other sauce on show is taken as red.
            if (B::shown(sauce)) bun.sauce = ends_with(B::picture(sauce), "-yellow") ? Sauce::Yellow : Sauce::Red;
        }
    }
    for (std::size_t k = 0; k < 9; ++k) {
        const GameObject* b = get(bottle_[k]);
        BottleSeen& seen = out.bottles[k];
        seen.shown = B::shown(b);
        if (seen.shown) {
            const Vec3 at = B::world_position(b);
            seen.at_home = near(at, bottle_home[k]);
            seen.screen = view.screen_point(at);
        }
    }

    // The red stock alone decides this, and add_sauce relies on it for both bottles.
    out.sauces_shown = B::shown(get(red_stock_));
    out.crate_shown = B::shown(get(crate_));
    read_counter(view, street_, specials_, out,
                 [](CustomerSeen& seen, std::string_view food) { seen.wants_dog = dog_on_board(food); });
}

}  // namespace sk
