/*
 * Finds the street's objects by path once, when built, and keeps them as handles; each later read
 * resolves those handles afresh and fills a new picture of motion, boards, coin piles and heads-up
 * display.
 */
#include "bot/street_reader.h"

#include <string>

#include "bot/reading_kit.h"
#include "platform/engine.h"

namespace sk {

using namespace reading;

namespace {

}  // namespace

// Without both roots the handles stay empty, and get answers null for them. The paths are numbered
// from 0, as in "Pool/customer_0", and must match the scene's object names.
StreetReader::StreetReader(const BotView& view, const GameObject* people, const GameObject* hud)
    : engine_(view.engine()) {
    if (!people || !hud) return;
    hud_ = hud->handle();
    for (int n = 0; n < kCustomers; ++n) {
        const GameObject* c = BotView::below(people, numbered("Pool/customer_", n));
        CustomerParts& parts = customer_[static_cast<std::size_t>(n)];
        parts.root = handle_of(c);
        parts.board = handle_of(BotView::below(c, "board"));
        parts.plate = handle_of(BotView::below(c, "board/plate"));
        parts.food = handle_of(BotView::below(c, "board/plate/food"));
        parts.drink = handle_of(BotView::below(c, "board/drink"));
        parts.fill = handle_of(BotView::below(c, "board/patience/fill"));
    }
    for (int p = 0; p < kPlaces; ++p) {
        const auto i = static_cast<std::size_t>(p);
        const GameObject* pile = BotView::below(people, numbered("CoinPiles/coins_", p));
        pile_[i] = handle_of(pile);
        pile_amount_[i] = handle_of(BotView::below(pile, "amount"));
    }
    thief_ = handle_of(BotView::below(people, "thief"));
    clock_ = handle_of(BotView::below(hud, "UIPanel/Timer/Value"));
    banner_ = handle_of(BotView::below(hud, "StartBanner"));
    end_panel_ = handle_of(BotView::below(hud, "GameOverPanel"));
    end_heading_ = handle_of(BotView::below(hud, "GameOverPanel/Panel/Heading"));
    pause_panel_ = handle_of(BotView::below(hud, "PausePanel"));
    bubble_canvas_ = handle_of(BotView::below(hud, "TutorialCanvas"));
    bubble_world_ = handle_of(view.find("HudWorld/TutorialWorld"));
    // Candidate world points in order of preference: the first whose screen point touches nothing
    // becomes empty_spot. If all four are covered, the last one stays.
    for (const Vec3 w : {Vec3{-0.6f, -0.95f, 0}, Vec3{2.3f, -0.95f, 0}, Vec3{-4.5f, -1.0f, 0}, Vec3{0, 3.4f, 0}}) {
        empty_spot = view.screen_point(w);
        if (!view.touched_at(empty_spot)) break;
    }
}

void StreetReader::read(const BotView& view, StreetSeen& out) const {
    // Starting from a blank picture keeps anything seen in an earlier frame from lingering in out.
    out = StreetSeen{};
    read_motion(view, out);
    // The food name is recorded only while the plate is still wanted; otherwise seen.food keeps
    // its blank default.
    read_boards(out, [](StreetCustomerSeen& seen, int, bool plateWanted, std::string_view food) {
        if (plateWanted) seen.food = food;
    });
    read_piles(view, out);
    read_hud(out);
}

// An empty handle gives null without asking the engine.
const GameObject* StreetReader::get(ObjectHandle h) const { return h ? engine_.resolve(h) : nullptr; }

}  // namespace sk
