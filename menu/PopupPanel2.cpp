/*
 * Shows five independent texts in one popup, each in its own label and with its case kept. Each
 * enabling replays the opening tween and moves the popup last among its siblings, while Cross only
 * deactivates the object, so it can be enabled again.
 */
#include "menu/PopupPanel2.h"

#include "platform/game_object.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace sk {

namespace {

void set(const Ref<Label>& l, std::string_view text) {
    if (l) l->set_text(text);
}

}  // namespace

void PopupPanel2::on_enable() {
    if (myScale) {
        myScale->reset_to_beginning();
        myScale->play_forward();
    }
    game_object().set_as_last_sibling();
}

void PopupPanel2::EnablePopup(std::string_view messagePopup, std::string_view messagePopup2,
                              std::string_view messagePopup3, std::string_view messagePopup4,
                              std::string_view messagePopup5, bool yesNo) {
    set(popupText, messagePopup);
    set(popupText2, messagePopup2);
    set(popupText3, messagePopup3);
    set(popupText4, messagePopup4);
    set(popupText5, messagePopup5);
    // The two ways to close exclude each other: a question shows the yes/no pair, a plain message
    // the close button.
    if (yesNoContainer) yesNoContainer->set_active(yesNo);
    if (crossButton) crossButton->set_active(!yesNo);
}

void PopupPanel2::Cross() { game_object().set_active(false); }

}  // namespace sk
