#pragma once
// How the bot runs the China noodle stand, as a practised player does: keep plates (and, from the
// soup days, bowls) out, keep pans cooking for the noodles the counter asks for, ladle each pan out
// the moment it is done (and first of all when it is about to burn), fill a pot when soup is
// wanted, serve the customer with the least patience left first, collect the coins, bin a burnt
// pan, catch customers who walk off without paying, and use the owned special items.
#include <array>
#include <optional>

#include "bot/china/view.h"
#include "bot/counter.h"
#include "bot/refused_drags.h"
#include "bot/strategy.h"

namespace sk {

class ChinaStrategy final : public Strategy {
public:
    explicit ChinaStrategy(const BotView& view);
    std::string_view name() const override { return "China noodle stand"; }
    void watch(const BotView& view, const BotMoment& at) override;
    std::optional<PointerAction> next_action(const BotView& view, const BotMoment& at) override;
    bool day_over(const BotView& view) const override;
    std::optional<PointerAction> after_day(const BotView& view) override;
    void acted(const PointerAction& action, const BotMoment& at) override;

    const ChinaSeen& seen() const { return seen_; }

private:
    enum class Source { PlateStack, BowlStack, Bell, Radio, EmptySpot, Count };

    std::optional<PointerAction> rescue_pans(double now);
    std::optional<PointerAction> serve(bool urgent_only);
    std::optional<PointerAction> ladle_noodles();
    std::optional<PointerAction> ladle_soup();
    std::optional<PointerAction> bin_burnt();
    std::optional<PointerAction> cook_noodles();
    std::optional<PointerAction> cook_soup();
    std::optional<PointerAction> put_out_dishes(double now);
    std::optional<PointerAction> cupcake();
    std::optional<PointerAction> specials(double now);
    std::optional<PointerAction> tap_source(Source s, Vec2 at, const char* what, double now);

    int empty_dish(const std::array<DishSeen, 6>& dishes) const;
    int dishes_out(const std::array<DishSeen, 6>& dishes) const;
    // Portions the counter asks for beyond what is ready or cooking.
    int noodles_short() const;
    int soup_short() const;

    ChinaSceneReader reader_;
    ChinaSeen seen_;
    CounterHand<ChinaCounterSeen> counter_;
    int intent_customer_ = -1;
    std::optional<Source> intent_source_;
    // When each pan was first seen full (cooking), by the bot's clock.
    std::array<double, 3> cooking_since_{};
    std::array<bool, 3> was_cooking_{};
    std::array<double, static_cast<int>(Source::Count)> quiet_until_{};
    std::array<int, static_cast<int>(Source::Count)> count_when_touched_{};
    std::optional<Source> last_source_;
    RefusedDrags refused_drags_;
    double idle_since_ = -1;
};

}  // namespace sk
