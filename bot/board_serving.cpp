#include "bot/board_serving.h"

#include <string>

#include "platform/game_object.h"

namespace sk {

namespace {

// The children of `path` in the scene, shown or not.
const std::vector<GameObject*>* children_of(const BotView& view, std::string_view path) {
    const GameObject* o = view.find(path);
    return o ? &o->children() : nullptr;
}

}  // namespace

std::vector<const GameObject*> seated_customers(const BotView& view) {
    std::vector<const GameObject*> out;
    if (const auto* pool = children_of(view, "Customers/Pool"))
        for (const GameObject* c : *pool)
            if (BotView::shown(BotView::below(c, "board"))) out.push_back(c);
    return out;
}

std::vector<const GameObject*> waiting_coin_piles(const BotView& view) {
    std::vector<const GameObject*> out;
    if (const auto* piles = children_of(view, "Customers/CoinPiles"))
        for (const GameObject* p : *piles)
            if (BotView::shown(p)) out.push_back(p);
    return out;
}

bool guide_bubble_shown(const BotView& view) {
    return view.shown("HUD/TutorialCanvas") || view.shown("HudWorld/TutorialWorld");
}

std::optional<PointerAction> BoardServingStrategy::next_action(const BotView& view, const BotMoment&) {
    if (day_over(view)) return std::nullopt;
    if (guide_bubble_shown(view)) return PointerAction::tap(view.screen_point(table_.emptyStreet), "guide");
    if (const auto piles = waiting_coin_piles(view); !piles.empty())
        return PointerAction::tap(view.screen_point(*piles.front()), "coins");
    for (const GameObject* customer : seated_customers(view)) {
        const std::string_view wants = BotView::picture(BotView::below(customer, "board/plate/food"));
        if (wants.empty()) continue;
        for (const ServedItem& item : table_.items) {
            if (item.boardPicture != wants) continue;
            const GameObject* source = view.find(item.source);
            if (!BotView::shown(source)) continue;
            const auto spot = view.clear_spot_on(customer, BotView::world_position(customer));
            if (!spot) continue;
            return PointerAction::drag(view.screen_point(*source), *spot, "serve");
        }
    }
    return std::nullopt;
}

bool BoardServingStrategy::day_over(const BotView& view) const { return view.shown("HUD/GameOverPanel"); }

}  // namespace sk
