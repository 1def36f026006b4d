/*
 * Times the blink by adding up frame time, and calls the menu's EnableFadePanel both when the help
 * panel opens and when it closes.
 */
#include "menu/Eyes.h"

#include "menu/MenuManager.h"
#include "menu/ReportClick.h"
#include "platform/engine.h"

namespace sk {

void Eyes::update() {
    if (play_screen != 0 || !play_eyes) return;
    timeofmotion0 += engine().time().delta;
    // With the overlay showing, the wait is 0.2 seconds; with it hidden, 1.2.
    const bool change = isEyeOpen ? timeofmotion0 > kShownSeconds : timeofmotion0 > kHiddenSeconds;
    if (!change) return;
    play_eyes->set_active(!isEyeOpen);
    timeofmotion0 = 0;
    // Read back from the object, so the flag follows the overlay's real state.
    isEyeOpen = play_eyes->active_self();
}

void Eyes::Ontotorialpanel() {
    report_click("TotorialPanel");
    if (tutorial_panel) tutorial_panel->set_active(true);
    if (MenuManager* menu = MenuManager::_instance.get()) menu->EnableFadePanel();
}

void Eyes::Closetutorialpanel() {
    if (MenuManager* menu = MenuManager::_instance.get()) menu->EnableFadePanel();
    if (tutorial_panel) tutorial_panel->set_active(false);
}

}  // namespace sk
