#pragma once
// The upgrades button on a day's top bar. It shows only while the day is the player's (not under
// the guided start or an explanation bubble, not once the day has ended), and opens the upgrades
// hub over the day, which stands still while the hub is open.
#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class GameUpgrade final : public Component {
public:
    Ref<GameObject> button;  // hidden while the hub cannot open

    void update() override;
    void OpenUpgradePanel(int type);  // `type` names no tab: the hub opens as it always does
};

// Whether the hub may open over the running day: a day in play, its guide done, no bubble up.
// The guide would be released under the hub when it closes, and an ended day has its own button.
bool hub_may_open_over_day();
// Opens the hub over the running day when it may, and reports "UpgradePanel".
void open_hub_over_day();

}  // namespace sk
