#pragma once
// The bot's common play on a stand whose items wait ready at their places: it presses on through
// the guide's bubbles, collects the coin piles and drags the item a seated customer's board asks
// for onto that customer. A stand adds a table of its items; a stand with more steps (cooking,
// toppings) wraps this or has a strategy of its own.
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "bot/strategy.h"
#include "platform/math.h"

namespace sk {

struct ServedItem {
    std::string_view source;        // the item's path from the scene root ("Stand/Snack")
    std::string_view boardPicture;  // the picture on a customer's board that asks for it
};

struct BoardServing {
    std::string_view name;          // the strategy's name, for the logs
    std::vector<ServedItem> items;  // first match wins
    Vec3 emptyStreet;               // a world point with nothing to touch: presses that move the guide on
};

class BoardServingStrategy final : public Strategy {
public:
    explicit BoardServingStrategy(BoardServing table) : table_(std::move(table)) {}
    std::string_view name() const override { return table_.name; }
    std::optional<PointerAction> next_action(const BotView& view, const BotMoment& at) override;
    bool day_over(const BotView& view) const override;

private:
    BoardServing table_;
};

// The customers of a stand scene that sit with their board shown, in pool order.
std::vector<const GameObject*> seated_customers(const BotView& view);
// The coin piles waiting on the counter.
std::vector<const GameObject*> waiting_coin_piles(const BotView& view);
// A guide bubble shows (the day waits for it).
bool guide_bubble_shown(const BotView& view);

}  // namespace sk
