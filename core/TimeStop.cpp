/*
 * Counts an object's hold once through held_, however often hold() repeats, and restarts time only
 * when holders_ is zero.
 */
#include "core/TimeStop.h"

#include "platform/engine.h"

namespace sk {

void TimeStop::hold(Engine& e) {
    if (!held_) {
        held_ = true;
        ++holders_;
    }
    e.set_time_scale(0);
}

void TimeStop::release(Engine& e) {
    if (held_) {
        held_ = false;
        if (holders_ > 0) --holders_;
    }
    if (holders_ == 0) e.set_time_scale(1);
}

}  // namespace sk
