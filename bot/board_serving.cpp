/*
 * Offers one pointer action per look at the street, in a fixed order: nothing once the end panel
 * shows, then the guide's bubble, coin piles, and last a drag that serves a customer. Each call
 * refreshes seen_ first, and the choice rests on that picture.
 */
#include "bot/board_serving.h"

#include "platform/engine.h"

namespace sk {

std::optional<PointerAction> BoardServingStrategy::next_action(const BotView& view, const BotMoment&) {
    street_.read(view, seen_);
    if (seen_.end_panel_shown) return std::nullopt;
    if (seen_.bubble_shown) return PointerAction::tap(street_.empty_spot, "guide");
    for (const StreetPileSeen& pile : seen_.piles)
        if (pile.shown && pile.at_home) return PointerAction::tap(pile.screen, "coins");
    for (const StreetCustomerSeen& customer : seen_.customers) {
        if (!customer.seated || customer.food.empty()) continue;
        for (const ServedItem& item : table_.items) {
            if (item.boardPicture != customer.food) continue;
            // A hidden source or a covered customer moves on to the next table row, so a later row
            // with the same picture can still serve.
            const GameObject* source = view.find(item.source);
            if (!BotView::shown(source)) continue;
            const auto spot = view.clear_spot_on(view.engine().resolve(customer.id), customer.world);
            if (!spot) continue;
            return PointerAction::drag(view.screen_point(*source), *spot, "serve");
        }
    }
    return std::nullopt;
}

bool BoardServingStrategy::day_over(const BotView& view) const { return view.shown("HUD/GameOverPanel"); }

}  // namespace sk
