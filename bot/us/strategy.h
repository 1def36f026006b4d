#pragma once
// How the bot runs the US hot-dog stand, as a practised player does: keep the plates full of
// buns and the grills full of sausages, take each sausage off the moment it shows the perfect
// picture, put the sauce a customer asked for on a ready hot dog, serve the customer with the
// least patience left first, collect the coins, throw burnt sausages away, catch customers who
// walk off without paying and thieves (with handcuffs), and use the owned special items.
#include <array>
#include <optional>

#include "bot/counter.h"
#include "bot/refused_drags.h"
#include "bot/strategy.h"
#include "bot/us/view.h"
#include "platform/camera.h"

namespace sk {

class UsStrategy final : public Strategy {
public:
    explicit UsStrategy(const BotView& view);
    std::string_view name() const override { return "US hot-dog stand"; }
    void watch(const BotView& view, const BotMoment& at) override;
    std::optional<PointerAction> next_action(const BotView& view, const BotMoment& at) override;
    bool day_over(const BotView& view) const override;
    std::optional<PointerAction> after_day(const BotView& view) override;
    void acted(const PointerAction& action, const BotMoment& at) override;

    const UsSeen& seen() const { return seen_; }

private:
    enum class Source { BunBox, SausageBox, Crate, Bell, Radio, EmptySpot, Count };
    struct Intent {
        int customer = -1;  // the customer an item goes to
        int sausage_to = -1;
        std::optional<Source> source;
    };

    std::optional<PointerAction> serve(bool urgent_only);
    std::optional<PointerAction> sausage_to_bun(bool about_to_burn_only, double now);
    std::optional<PointerAction> add_sauce();
    std::optional<PointerAction> cupcake();
    std::optional<PointerAction> bin_burnt();
    std::optional<PointerAction> unblock_plates();
    std::optional<PointerAction> refill(const BotMoment& at);
    std::optional<PointerAction> specials(double now);
    std::optional<PointerAction> tap_source(Source s, Vec2 at, const char* what, double now);

    Vec2 onto_bun(int k, Vec2 item_half) const;
    // Items a stock box has put out and that are still there (-1: not a stock box).
    int items_from(Source s) const;
    // Hot dogs made beyond what the customers at the counter have asked for.
    int spare_hot_dogs() const;

    UsSceneReader reader_;
    const Camera* camera_;
    UsSeen seen_;
    Intent intent_;
    // What the bot remembers by itself: when it first saw each sausage on the grill, how the
    // people at the counter move, and which boxes did not answer its last touch.
    CounterHand<UsSeen> counter_;
    std::array<double, 6> sausage_since_{};
    std::array<bool, 6> sausage_was_shown_{};
    std::array<double, static_cast<int>(Source::Count)> quiet_until_{};
    std::array<int, static_cast<int>(Source::Count)> count_when_touched_{};
    std::optional<Source> last_source_;
    RefusedDrags refused_drags_;
    double idle_since_ = -1;
};

}  // namespace sk
