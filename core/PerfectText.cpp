/*
 * Replays one of two tweens on enable, then a timed task deactivates the object.
 */
#include "core/PerfectText.h"

#include "platform/game_object.h"
#include "platform/tween.h"

namespace sk {

void PerfectText::on_enable() {
    Tween* tween = hasTweenScale ? scaleTween.get() : positionTween.get();
    if (tween) {
        tween->set_enabled(true);
        // Rewinding first lets a repeated showing animate from the start.
        tween->reset_to_beginning();
        tween->play_forward();
    }
    start_task("PerfectOff", PerfectOff());
}

Task PerfectText::PerfectOff() {
    co_await wait_seconds(2);
    game_object().set_active(false);
}

}  // namespace sk
