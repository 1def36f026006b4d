#pragma once
// A served item's lifetime counter: counted, stored, and its milestones reached.
#include <array>
#include <cstdint>
#include <string_view>

namespace sk {

class Component;

// Adds one to `hud_counter` (the HUD's copy; the stored value when there is no HUD), stores it
// under `key`, and reaches the `milestones` keys. A reached milestone shows the HUD's notice and
// schedules "Stopa" on `item` after 4 seconds. Returns the new count.
std::int32_t CountServed(Component& item, std::int32_t* hud_counter, std::string_view key,
                         const std::array<std::string_view, 3>& milestones);

// Hides the HUD's milestone notice (each serving item's `Stopa`).
void HideMilestoneNotice();

}  // namespace sk
