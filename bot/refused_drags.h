#pragma once
// A drag the game keeps refusing (the same from and to, time after time) is left alone for a
// while, so that the bot tries something else. Each stand strategy keeps one.
#include "bot/pointer.h"

namespace sk {

class RefusedDrags {
public:
    static constexpr int kTriesBeforeGivingUp = 3;  // the same drag refused this often is left alone...
    static constexpr double kRefusedDragPause = 4;  // ...for this long
    static constexpr float kSameSpotPixels = 6;

    // Whether `a` is worth trying at `now`: anything but a drag being left alone.
    bool worth_trying(const PointerAction& a, double now) const {
        if (now >= refused_until_ || a.kind != PointerAction::Kind::Drag) return true;
        return (a.from - refused_.from).length() >= kSameSpotPixels || (a.to - refused_.to).length() >= kSameSpotPixels;
    }

    // The bot's hand did `action` at `now`.
    void acted(const PointerAction& action, double now) {
        const bool same = action.kind == PointerAction::Kind::Drag && last_.kind == PointerAction::Kind::Drag &&
                          (action.from - last_.from).length() < kSameSpotPixels &&
                          (action.to - last_.to).length() < kSameSpotPixels;
        repeats_ = same ? repeats_ + 1 : 0;
        if (repeats_ >= kTriesBeforeGivingUp - 1) {
            refused_ = action;
            refused_until_ = now + kRefusedDragPause;
            repeats_ = 0;
        }
        last_ = action;
    }

private:
    PointerAction last_, refused_;
    int repeats_ = 0;
    double refused_until_ = -1;
};

}  // namespace sk
