#include "bot/player.h"

#include <spdlog/spdlog.h>

#include "platform/engine.h"

namespace sk {

namespace {

// A person reads the end-of-day panel for a moment before pressing on.
constexpr double kResultsReadSeconds = 3.0;

// The first object of the loaded scene (one that does not survive scene loads).
ObjectHandle scene_object(const Engine& engine) {
    for (const GameObject* r : engine.roots())
        if (!r->keep_across_scenes && !r->destroyed()) return r->handle();
    return {};
}

}  // namespace

BotPlayer::BotPlayer(BotOptions options) : options_(options), pointer_(options.limits, options.seed) {}

BotPlayer::~BotPlayer() = default;

void BotPlayer::scene_changed(Engine& engine) {
    pointer_.cancel();
    strategy_ = options_.strategies ? options_.strategies(engine.scene_name(), engine) : nullptr;
    scene_anchor_ = scene_object(engine);
    have_anchor_ = true;
    scene_started_ = engine.time().unscaled_time;
    day_over_ = false;
    if (!strategy_) spdlog::info("autoplay: no strategy for scene '{}'; watching only", engine.scene_name());
}

bool BotPlayer::before_frame(Engine& engine) {
    if (engine.scene_load_pending()) return true;  // the next scene is not built yet
    if (!have_anchor_ || !engine.alive(scene_anchor_)) scene_changed(engine);
    const double now = engine.time().unscaled_time;
    if (strategy_) {
        const BotView view(engine);
        const BotMoment at{now, now - scene_started_, options_.limits.actions_per_second, pointer_.lands_in(now)};
        strategy_->watch(view, at);
        if (!day_over_ && strategy_->day_over(view)) {
            day_over_ = true;
            day_over_at_ = now;
            ++days_seen_;
            // The finger meant for the counter does not land on the end-of-day panel instead.
            pointer_.drop_pending();
        }
        if (pointer_.idle()) {
            std::optional<PointerAction> next;
            if (!day_over_)
                next = strategy_->next_action(view, at);
            else if (options_.play_on && now - day_over_at_ >= kResultsReadSeconds)
                next = strategy_->after_day(view);
            if (next && pointer_.perform(*next, now)) {
                strategy_->acted(*next, at);
                if (options_.log_actions) spdlog::info("autoplay: {}", next->what);
            }
        }
    }
    pointer_.before_frame(engine, now);
    return options_.play_on || !day_over_ || !pointer_.idle();
}

}  // namespace sk
