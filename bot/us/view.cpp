#include "bot/us/view.h"

#include <cmath>
#include <string>

#include "content/us/layout.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace sk {

namespace {

// Where the stand's things stand is part of knowing the stand, as a player knows it.
namespace L = us_layout;

constexpr float kAtHome = 0.05f;  // world units: an item this close to its place rests there

// The offers that can open over a US day, by the name of their panel.
constexpr std::string_view kOffers[] = {"BellPopupPanel", "BellPopupPanel2", "Whistle",  "Handcuff",
                                        "Radio",          "EarnGold",        "EarnCoin", "InsufficinetCoin",
                                        "InsufficinetGold", "GoldPanel"};

ObjectHandle handle_of(const GameObject* o) { return o ? o->handle() : ObjectHandle{}; }

std::string numbered(std::string_view base, int i) { return std::string(base) + std::to_string(i); }

bool ends_with(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

Doneness doneness_of(std::string_view picture) {
    if (ends_with(picture, "-raw")) return Doneness::Raw;
    if (ends_with(picture, "-cooking")) return Doneness::Cooking;
    if (ends_with(picture, "-perfect")) return Doneness::Perfect;
    if (ends_with(picture, "-burnt")) return Doneness::Burnt;
    return Doneness::None;
}

// Board icons: "...board-hotdog", "...board-hotdog-yellow", "...board-hotdog-red".
DogKind dog_on_board(std::string_view picture) {
    if (ends_with(picture, "-yellow")) return DogKind::Yellow;
    if (ends_with(picture, "-red")) return DogKind::Red;
    if (ends_with(picture, "hotdog")) return DogKind::Plain;
    return DogKind::None;
}

bool near(Vec3 a, Vec3 b) { return std::abs(a.x - b.x) < kAtHome && std::abs(a.y - b.y) < kAtHome; }

// Still wanted on the board: shown and not shrunk away by a delivery.
bool still_on_board(const GameObject* place) { return BotView::shown(place) && place->local_scale().x > 0.5f; }

}  // namespace

DogKind BunSeen::kind() const {
    if (!sausage) return DogKind::None;
    switch (sauce) {
        case Sauce::Red: return DogKind::Red;
        case Sauce::Yellow: return DogKind::Yellow;
        default: return DogKind::Plain;
    }
}

UsSceneReader::UsSceneReader(const BotView& view) : engine_(view.engine()) {
    const GameObject* stand = view.find("Stand");
    const GameObject* people = view.find("Customers");
    const GameObject* hud = view.find("HUD");
    found_ = stand && people && hud;
    if (!found_) return;
    stand_ = stand->handle();
    hud_ = hud->handle();
    hud_world_ = handle_of(view.find("HudWorld"));

    auto point = [&](std::string_view path) {
        const GameObject* o = BotView::below(stand, path);
        return o ? view.screen_point(*o) : Vec2{};
    };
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
        grill_of_place_[i] = handle_of(BotView::below(stand, numbered("Grill", k / 2)));
        const GameObject* bun = BotView::below(stand, numbered("hotdog", k));
        bun_[i] = handle_of(bun);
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
    cupcake_ = handle_of(BotView::below(stand, "Cupcake"));
    handcuff_ = handle_of(BotView::below(stand, "Handcuff"));
    bell_ = handle_of(BotView::below(stand, "Bell"));
    radio_ = handle_of(BotView::below(stand, "Radio"));
    for (int i = 0; i < 4; ++i)
        radio_notes_[static_cast<std::size_t>(i)] = handle_of(BotView::below(stand, numbered("Radio/Note", i + 1)));

    for (int n = 0; n < UsSeen::kCustomers; ++n) {
        const GameObject* c = BotView::below(people, numbered("Pool/customer_", n));
        CustomerParts& parts = customer_[static_cast<std::size_t>(n)];
        parts.root = handle_of(c);
        parts.board = handle_of(BotView::below(c, "board"));
        parts.plate = handle_of(BotView::below(c, "board/plate"));
        parts.food = handle_of(BotView::below(c, "board/plate/food"));
        parts.drink = handle_of(BotView::below(c, "board/drink"));
        parts.fill = handle_of(BotView::below(c, "board/patience/fill"));
    }
    for (int p = 0; p < UsSeen::kPlaces; ++p) {
        const auto i = static_cast<std::size_t>(p);
        const GameObject* pile = BotView::below(people, numbered("CoinPiles/coins_", p));
        pile_[i] = handle_of(pile);
        pile_amount_[i] = handle_of(BotView::below(pile, "amount"));
        pile_home[i] = L::kCoinPiles[i];
        place_x[i] = L::kCustomerPlaces[i].x;
    }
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
    using B = BotView;
    constexpr float kHalfWidth = L::kWorldWidth / 2;
    for (std::size_t n = 0; n < customer_.size(); ++n) {
        const GameObject* c = get(customer_[n].root);
        CustomerSeen& seen = out.customers[n];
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
    for (std::size_t k = 0; k < sausage_.size(); ++k) out.sausages[k].shown = B::shown(get(sausage_[k]));
    out.end_panel_shown = B::shown(get(end_panel_));
}

void UsSceneReader::read(const BotView& view, UsSeen& out) const {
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
        bun.usable = k < 2 || !B::shown(get(plate_lock_[k]));
        const GameObject* b = get(bun_[k]);
        bun.shown = B::shown(b);
        if (bun.shown) {
            const std::string_view pic = B::picture(b);
            bun.sausage = !ends_with(pic, "-empty");
            bun.perfect = ends_with(pic, "-perfect");
            const Vec3 at = B::world_position(b);
            bun.at_home = near(at, bun_home[k]);
            bun.screen = view.screen_point(at);
            const GameObject* sauce = get(bun_sauce_[k]);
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

    read_motion(view, out);
    for (std::size_t n = 0; n < customer_.size(); ++n) {
        const CustomerParts& parts = customer_[n];
        CustomerSeen& seen = out.customers[n];
        if (!seen.present) continue;
        const GameObject* board = get(parts.board);
        if (!B::shown(board)) continue;  // walking in: no order yet
        int place = -1;
        for (std::size_t p = 0; p < place_x.size(); ++p)
            if (std::abs(seen.world.x - place_x[p]) < kAtHome) place = static_cast<int>(p);
        const float board_scale = board->local_scale().x;
        seen.leaving = place < 0;
        seen.seated = place >= 0 && board_scale > 0.95f;
        if (!seen.seated) continue;
        seen.place = place;
        seen.wants_plate = still_on_board(get(parts.plate));
        if (seen.wants_plate) seen.wants_dog = dog_on_board(B::picture(get(parts.food)));
        seen.wants_coke = still_on_board(get(parts.drink));
        // The bar's length on the board.
        if (const GameObject* fill = get(parts.fill)) seen.patience = fill->local_scale().y;
    }

    for (std::size_t p = 0; p < pile_.size(); ++p) {
        const GameObject* pile = get(pile_[p]);
        PileSeen& seen = out.piles[p];
        seen.shown = B::shown(pile);
        if (!seen.shown) continue;
        const Vec3 at = B::world_position(pile);
        seen.at_home = near(at, pile_home[p]);
        seen.amount = B::number(B::text(get(pile_amount_[p]))).value_or(0);
        seen.screen = view.screen_point(at);
    }

    out.sauces_shown = B::shown(get(red_stock_));
    out.crate_shown = B::shown(get(crate_));
    out.cupcake_shown = B::shown(get(cupcake_));
    out.handcuffs_shown = B::shown(get(handcuff_));
    out.bell_shown = B::shown(get(bell_));
    out.radio_shown = B::shown(get(radio_));
    for (const ObjectHandle note : radio_notes_) out.radio_playing = out.radio_playing || B::shown(get(note));

    out.clock = B::clock_seconds(B::text(get(clock_)));
    out.banner_shown = B::shown(get(banner_));
    out.bubble_shown = B::shown(get(bubble_canvas_)) || B::shown(get(bubble_world_));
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
