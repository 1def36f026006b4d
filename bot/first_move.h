#pragma once
// How a stand strategy picks its move: it offers its moves in order of urgency, and the first that
// applies is taken (later ones are not even looked for). The same drag over and over means the
// game refuses it: a move the strategy's `RefusedDrags` leaves alone is passed over, and the
// strategy forgets what it meant to do with it. With no move while a tutorial bubble speaks, the
// bubble is read and then tapped on.
#include <optional>
#include <utility>

#include "bot/pointer.h"
#include "bot/refused_drags.h"
#include "bot/strategy.h"
#include "platform/math.h"

namespace sk {

template <class Forget>
class FirstMove {
public:
    FirstMove(const RefusedDrags& refused, double now, Forget forget)
        : refused_(refused), now_(now), forget_(std::move(forget)) {}

    // Takes `candidate` when it applies and is worth trying; says whether it did.
    bool operator()(std::optional<PointerAction> candidate) {
        if (candidate && refused_.worth_trying(*candidate, now_)) {
            move = candidate;
            return true;
        }
        forget_();
        return false;
    }

    std::optional<PointerAction> move;

private:
    const RefusedDrags& refused_;
    double now_;
    Forget forget_;
};

// The move a strategy chose, after which it counts as busy from `now`; or, with none while a
// tutorial bubble speaks, a tap on `spot` to go on once the bubble has been read for `reading`
// seconds (`tappingOn` runs first).
template <class TappingOn>
std::optional<PointerAction> move_or_read_on(const std::optional<PointerAction>& move, bool bubbleShown,
                                             double& idleSince, double now, double reading, Vec2 spot,
                                             TappingOn&& tappingOn) {
    if (move) {
        idleSince = now;
        return move;
    }
    if (!done_reading_bubble(bubbleShown, idleSince, now, reading)) return std::nullopt;
    tappingOn();
    return PointerAction::tap(spot, "tap to go on");
}

}  // namespace sk
