#pragma once
// The achievements panel itself: opened from the menu or from the end-of-day panel, it stops a
// level's time while it is open and, when closed, goes back to where it was opened from.
#include "core/TimeStop.h"
#include "platform/component.h"

namespace sk {

class AchievementsPanel final : public Component {
public:
    void awake() override;
    void on_destroy() override;

    // The close button: in the menu, back to the front page; in a level, back to the end-of-day
    // panel.
    void Close();

private:
    TimeStop timeStop_;  // held in a level while the panel is open
    void ReleaseTime();
};

}  // namespace sk
