/*
 * Pressing help stops the help button's pulse and fills the menu's five-line popup from the lists
 * at itemNo, the number set by the equipment tile shown; without a menu or its popup, only the
 * pulse stops.
 */
#include "menu/EquimentShowInfo.h"

#include "menu/EquipmentPanel.h"
#include "menu/MenuManager.h"
#include "menu/PopupPanel2.h"
#include "platform/animator.h"

namespace sk {

namespace {

// A list too short for the item, or a negative number, gives an empty line instead of a read
// outside the vector.
std::string_view line(const std::vector<std::string>& lines, std::int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < lines.size() ? std::string_view(lines[i]) : std::string_view();
}

}  // namespace

void EquimentShowInfo::ClickedHelp() {
    if (EquipmentPanel* panel = EquipmentPanel::_instance.get())
        if (panel->help_bttn)
            if (auto* pulse = panel->help_bttn->get<Animator>()) pulse->stop();
    MenuManager* menu = MenuManager::_instance.get();
    PopupPanel2* popup = menu ? menu->popupPanel2.get() : nullptr;
    if (!popup) return;
    popup->game_object().set_active(true);
    popup->game_object().set_as_last_sibling();
    popup->EnablePopup(line(itemUsage, itemNo), line(itemUsage2, itemNo), line(itemUsage3, itemNo),
                       line(itemUsage4, itemNo), line(itemUsage5, itemNo), false);
}

}  // namespace sk
