#pragma once
// How a stand's bot catches people who leave without paying: it watches how each customer and the
// thief move, remembers whom it has handed something to, and taps a served customer walking off
// at a walk's pace (or the thief, once the handcuffs are out) where the finger will meet them.
// `Seen` is a stand's picture of the counter: its customers (present, leaving, id, world) and
// the thief (thief_world, thief_on_counter, handcuffs_shown).
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "bot/pointer.h"
#include "bot/strategy.h"
#include "bot/view.h"
#include "platform/engine.h"

namespace sk {

struct RunawayTuning {
    float min_speed = 0, max_speed = 0;  // a walk's pace, world units a second
    float tap_lead = 0;                  // aim ahead of a walker: the tap, after the hand's delay
    float reach_x = 0;                   // a walker further out leaves the screen first
};

template <class Seen>
class RunawayCatcher {
public:
    explicit RunawayCatcher(RunawayTuning tuning) : tuning_(tuning) {}

    // Every frame: how each customer and the thief moved since the last look.
    void watch(const Seen& seen, double now) {
        const double dt = last_watch_ < 0 ? 0 : now - last_watch_;
        last_watch_ = now;
        for (std::size_t n = 0; n < seen.customers.size(); ++n) {
            const auto& c = seen.customers[n];
            speed_x_[n] = dt > 0 ? static_cast<float>((c.world.x - last_x_[n]) / dt) : 0.0f;
            last_x_[n] = c.world.x;
            if (!c.present) served_[n] = false;  // gone: the next time it comes it is someone new
        }
        thief_speed_x_ = dt > 0 ? static_cast<float>((seen.thief_world.x - thief_last_x_) / dt) : 0.0f;
        thief_last_x_ = seen.thief_world.x;
    }

    // The bot handed something to customer `n`: should it walk off, it owes.
    void served(std::size_t n) { served_[n] = true; }

    std::optional<PointerAction> catch_runaways(const BotView& view, const Seen& seen, const BotMoment& at) {
        const float lead = static_cast<float>(at.lands_in) + tuning_.tap_lead;  // aim where the walker will be
        for (std::size_t n = 0; n < seen.customers.size(); ++n) {
            const auto& c = seen.customers[n];
            const float speed = std::abs(speed_x_[n]);
            if (!c.present || !c.leaving || !served_[n] || speed < tuning_.min_speed || speed > tuning_.max_speed)
                continue;
            const Vec3 ahead = c.world + Vec3{speed_x_[n] * lead, 0, 0};
            if (std::abs(ahead.x) > tuning_.reach_x) continue;  // out of reach before the finger lands
            const std::optional<Vec2> spot = view.clear_spot_on(view.engine().resolve(c.id), ahead);
            if (!spot) continue;  // hidden behind the queue for now: look again next frame
            served_[n] = false;   // one try
            return PointerAction::tap(*spot, "catch a customer who did not pay");
        }
        if (seen.thief_on_counter && seen.handcuffs_shown) {
            const Vec3 ahead = seen.thief_world + Vec3{thief_speed_x_ * lead, 0, 0};
            return PointerAction::tap(view.screen_point(ahead), "catch the thief");
        }
        return std::nullopt;
    }

private:
    RunawayTuning tuning_;
    std::array<bool, Seen::kCustomers> served_{};
    std::array<float, Seen::kCustomers> speed_x_{}, last_x_{};
    float thief_speed_x_ = 0, thief_last_x_ = 0;
    double last_watch_ = -1;
};

}  // namespace sk
