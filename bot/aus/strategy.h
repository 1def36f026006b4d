#pragma once
// How the bot runs the Australia burger stand, from the screen only: keep buns on the plates,
// patties on the grill and fries and cokes out for the orders on the boards, take each patty
// off when it shows the perfect picture, put on the toppings the boards show, serve the customer
// with the least patience first, collect the coins and bin burnt patties.
#include <array>
#include <optional>

#include "bot/strategy.h"
#include "platform/handle.h"

namespace sk {

class AusStrategy final : public Strategy {
public:
    explicit AusStrategy(const BotView& view);
    std::string_view name() const override { return "Australia burger stand"; }
    std::optional<PointerAction> next_action(const BotView& view, const BotMoment& at) override;
    bool day_over(const BotView& view) const override;
    std::optional<PointerAction> after_day(const BotView& view) override;
    void acted(const PointerAction& action, const BotMoment& at) override;

    static constexpr int kSlots = 6, kCokes = 9, kPool = 8, kPlaces = 5, kBoxes = 4;

private:
    // The day's objects, found once when the scene opens.
    struct BurgerParts {
        ObjectHandle bun, patty;
        std::array<ObjectHandle, 3> toppings{};  // tomato, onion, cabbage
    };
    struct CustomerParts {
        ObjectHandle root, board, plate, food, fries, drink, fill;
    };
    const GameObject* get(ObjectHandle h) const;

    Engine* engine_;
    std::array<BurgerParts, kSlots> burgers_{};
    std::array<ObjectHandle, kSlots> patties_{}, packs_{}, plate_locks_{};
    std::array<ObjectHandle, kCokes> cokes_{};
    std::array<CustomerParts, kPool> customers_{};
    std::array<ObjectHandle, kPlaces> piles_{};
    std::array<ObjectHandle, kBoxes> boxes_{};  // bun box, patty box, coke crate, fryer
    std::array<ObjectHandle, 3> bowls_{}, grills_{};
    ObjectHandle stand_, dustbin_, end_panel_, end_heading_, next_button_, restart_button_, pause_panel_, banner_,
        bubble_world_, bubble_canvas_;

    // A box that was touched and put nothing out (a guide holds the stand, or it is full) is left
    // alone for a while.
    int last_box_ = -1, pending_box_ = -1;
    int count_at_touch_ = 0, pending_count_ = 0;
    std::array<double, kBoxes> quiet_until_{};
    double idle_since_ = -1;
};

}  // namespace sk
