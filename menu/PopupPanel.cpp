/*
 * Runs a reusable message popup: EnablePopup sets the text and chooses the buttons, on_enable
 * replays the opening scale and brings the popup to the front, and Cross or Yes handles the
 * player's press.
 */
#include "menu/PopupPanel.h"

#include "menu/MenuManager.h"
#include "platform/game_object.h"
#include "platform/text_language.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace sk {

std::string upper_case_text(std::string_view text) {
    std::string out(text);
    // Set before the letter test and cleared after it, so tag names keep their case.
    bool in_tag = false;
    for (char& ch : out) {
        if (ch == '<') in_tag = true;
        if (!in_tag && ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        if (ch == '>') in_tag = false;
    }
    return out;
}

void PopupPanel::on_enable() {
    if (myScale) {
        myScale->reset_to_beginning();
        myScale->play_forward();
    }
    game_object().set_as_last_sibling();
}

void PopupPanel::EnablePopup(std::string_view messagePopup, bool yesNo) {
    // In the player's language before the letters are raised, so every message reads alike.
    if (popupText) popupText->set_text(upper_case_text(translated(messagePopup)));
    if (yesNoContainer) yesNoContainer->set_active(yesNo);
    if (crossButton) crossButton->set_active(!yesNo);
}

void PopupPanel::Cross() {
    if (MenuManager* menu = MenuManager::_instance.get()) menu->EnableFadePanel();
    game_object().set_active(false);
}

void PopupPanel::Yes() {
    // Emptied before the call, so an answer that sets a new onYes keeps it.
    auto answer = std::exchange(onYes, nullptr);
    if (answer) answer();
}

}  // namespace sk
