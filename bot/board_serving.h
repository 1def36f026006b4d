#pragma once
// The bot's common play on a stand whose items wait ready at their places: reading the street
// through the StreetReader, it presses on through the guide's bubbles, collects the coin piles and
// drags the item a seated customer's board asks for onto that customer. A stand adds a table of
// its items; a stand with more steps (cooking, toppings) has a strategy of its own.
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "bot/strategy.h"
#include "bot/street_reader.h"

namespace sk {

struct ServedItem {
    std::string_view source;        // the item's path from the scene root ("Stand/Snack")
    std::string_view boardPicture;  // the picture on a customer's board that asks for it
};

struct BoardServing {
    std::string_view name;          // the strategy's name, for the logs
    std::vector<ServedItem> items;  // first match wins
};

class BoardServingStrategy final : public Strategy {
public:
    BoardServingStrategy(BoardServing table, const BotView& view)
        : table_(std::move(table)), street_(view, view.find("Customers"), view.find("HUD")) {}
    std::string_view name() const override { return table_.name; }
    std::optional<PointerAction> next_action(const BotView& view, const BotMoment& at) override;
    bool day_over(const BotView& view) const override;

private:
    BoardServing table_;
    StreetReader street_;
    StreetSeen seen_;
};

}  // namespace sk
