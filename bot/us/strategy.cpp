/*
 * Decides the US stand's next tap or drag and keeps track of what came of the last one. watch
 * refreshes the moving things and the sausage timers, next_action reads the whole scene into seen_
 * and takes the first move that applies, and acted books the chosen move. The moves leave their
 * customer or source in intent_ for acted; a touched source then waits in last_source_ until the
 * next decision checks whether it put anything out.
 */
#include "bot/us/strategy.h"

#include <algorithm>
#include <cmath>

#include "bot/first_move.h"
#include "bot/reading_kit.h"
#include "bot/us/tuning.h"
#include "platform/engine.h"

namespace sk {

using reading::count_shown;

using namespace us_tuning;

UsStrategy::UsStrategy(const BotView& view) : reader_(view), camera_(&view.engine().camera()) {}

// Answers from the last reading, so it is only as fresh as the latest watch or next_action.
bool UsStrategy::day_over(const BotView& view) const {
    (void)view;
    return seen_.end_panel_shown;
}

Vec2 UsStrategy::onto_bun(int k, Vec2 item_half) const {
    std::array<bool, 6> shown{};
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i] = seen_.buns[i].shown;
    return camera_->world_to_screen(reader_.drop_on_bun(k, item_half, shown));
}

int UsStrategy::items_from(Source s) const {
    switch (s) {
        case Source::BunBox: return count_shown(seen_.buns);
        case Source::SausageBox: return count_shown(seen_.sausages);
        case Source::Crate: return count_shown(seen_.bottles);
        default: return -1;
    }
}

// Sets finished hot dogs resting on their plates against seated customers who want one, whatever
// the kinds: three dogs and two such customers give 1. The result can be negative; specials rings
// the bell only above zero.
int UsStrategy::spare_hot_dogs() const {
    int ready = 0;
    for (const auto& b : seen_.buns) ready += b.shown && b.at_home && b.sausage ? 1 : 0;
    for (const auto& c : seen_.customers) ready -= c.seated && c.wants_dog != DogKind::None ? 1 : 0;
    return ready;
}

void UsStrategy::watch(const BotView& view, const BotMoment& at) {
    reader_.read_motion(view, seen_);
    counter_.watch(seen_, at.now);
    for (std::size_t k = 0; k < seen_.sausages.size(); ++k) {
        const bool shown = seen_.sausages[k].shown;
        // The time is taken only when a sausage goes from hidden to shown. Setting it on each call
        // would keep its age at zero, and sausage_to_bun would never find it about to burn.
        if (shown && !sausage_was_shown_[k]) sausage_since_[k] = at.now;
        sausage_was_shown_[k] = shown;
    }
}

std::optional<PointerAction> UsStrategy::tap_source(Source s, Vec2 at, const char* what, double now) {
    const auto i = static_cast<std::size_t>(s);
    if (now < quiet_until_[i]) return std::nullopt;
    count_when_touched_[i] = items_from(s);
    intent_.source = s;
    return PointerAction::tap(at, what);
}

void UsStrategy::acted(const PointerAction& action, const BotMoment& at) {
    refused_drags_.acted(action, at.now);
    if (intent_.customer >= 0) counter_.served(intent_.customer);
    if (intent_.source) {
        last_source_ = intent_.source;
        // These two have no item count that could show a refusal, so they rest for a fixed time
        // after each touch.
        if (*intent_.source == Source::Bell || *intent_.source == Source::Radio)
            quiet_until_[static_cast<std::size_t>(*intent_.source)] = at.now + kQuietAfterSpecial;
        if (*intent_.source == Source::EmptySpot) idle_since_ = at.now;
    }
    intent_ = {};
}

std::optional<PointerAction> UsStrategy::next_action(const BotView& view, const BotMoment& at) {
    intent_ = {};
    reader_.read(view, seen_);
    // A box that was touched and put nothing out is left alone for a while.
    if (last_source_) {
        const auto s = static_cast<std::size_t>(*last_source_);
        const int count = items_from(*last_source_);
        // With 3 buns out at the tap, 3 or fewer now keeps the box quiet for 1.5 seconds; 4 means
        // it answered. A source without a count gives -1 and is not judged.
        if (count >= 0 && count <= count_when_touched_[s]) quiet_until_[s] = at.now + kQuietAfterRefusal;
        last_source_.reset();
    }
    if (!reader_.found() || seen_.end_panel_shown) return std::nullopt;
    if (auto a = counter_.answer_offer(view, seen_)) return a;
    // A pause is the watcher's: the bot waits until the day goes on. Before the banner has
    // typed the target the day has not begun.
    if (seen_.paused || seen_.banner_shown) return std::nullopt;

    const int left = seen_.clock.value_or(120);
    // True at 6 seconds left or fewer, or with no free place; coins then go ahead of everything
    // but runaways.
    const bool coins_first = left <= kCoinsFirstAt || counter_.free_places(seen_) == 0;
    // The first move that applies, in order of urgency; later ones are not even looked for.
    const double now = at.now;
    FirstMove take(refused_drags_, now, [&] { intent_ = {}; });
    (void)(take(counter_.catch_runaways(view, seen_, at)) || (coins_first && take(counter_.collect_coins(seen_))) ||
           take(sausage_to_bun(true, now)) || take(cupcake()) || take(serve(true)) ||
           take(counter_.collect_coins(seen_)) || take(serve(false)) || take(sausage_to_bun(false, now)) ||
           take(add_sauce()) || take(bin_burnt()) || take(unblock_plates()) || take(refill(at)) || take(specials(now)));
    return move_or_read_on(take.move, seen_.bubble_shown, idle_since_, now, kReadBubbleSeconds, reader_.empty_spot,
                           [&] { intent_.source = Source::EmptySpot; });
}

std::optional<PointerAction> UsStrategy::after_day(const BotView& view) {
    reader_.read(view, seen_);
    return counter_.after_day(view, seen_);
}

}  // namespace sk
