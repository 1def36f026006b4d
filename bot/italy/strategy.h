#pragma once
// How the bot runs the Italy pizza stand, as a practised player does: put out as many bases as
// the counter asks for pizzas (and one ahead), top each with the kind still missing and the
// cheese, keep the ovens busy, hand each baked pizza to the customer with the least patience who
// wants it, throw burnt ones away, keep cokes on the counter (through the fridge once there is
// one), collect the coins and catch the thief with handcuffs.
#include <array>
#include <optional>

#include "bot/italy/view.h"
#include "bot/refused_drags.h"
#include "bot/runaway_catcher.h"
#include "bot/strategy.h"

namespace sk {

class ItalyStrategy final : public Strategy {
public:
    explicit ItalyStrategy(const BotView& view);
    std::string_view name() const override { return "Italy pizza stand"; }
    void watch(const BotView& view, const BotMoment& at) override;
    std::optional<PointerAction> next_action(const BotView& view, const BotMoment& at) override;
    bool day_over(const BotView& view) const override;
    std::optional<PointerAction> after_day(const BotView& view) override;
    void acted(const PointerAction& action, const BotMoment& at) override;

private:
    enum class Source { Dough, Crate, Fridge, EmptySpot, Count };

    std::optional<PointerAction> panels(const BotView& view);
    std::optional<PointerAction> serve_pizza(bool hurry_only, double now);
    std::optional<PointerAction> bin_burnt();
    std::optional<PointerAction> serve_coke();
    std::optional<PointerAction> collect_coins();
    std::optional<PointerAction> into_oven();
    std::optional<PointerAction> top_bases();
    std::optional<PointerAction> refill(double now);
    std::optional<PointerAction> tap_source(Source s, Vec2 at, const char* what, double now);
    int stock_of(Source s) const;
    // Pizzas of `kind` wanted at the counter beyond those on the way (topped bases, ovens).
    int missing(PizzaKind kind) const;
    int free_places() const;

    ItalySceneReader reader_;
    ItalySeen seen_;
    // What the bot remembers by itself: when it first saw each pizza in its oven, the customers it
    // has handed something to, how each customer and the thief moved since the last frame, and
    // which stocks did not answer its last touch.
    std::array<double, 6> oven_since_{};
    RunawayCatcher<ItalySeen> runaways_;
    int intent_customer_ = -1;
    std::array<bool, 6> oven_was_shown_{};
    std::array<double, static_cast<int>(Source::Count)> quiet_until_{};
    std::array<int, static_cast<int>(Source::Count)> count_when_touched_{};
    std::optional<Source> intent_source_, last_source_;
    RefusedDrags refused_drags_;
    double idle_since_ = -1;
};

}  // namespace sk
