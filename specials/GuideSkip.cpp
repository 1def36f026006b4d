/*
 * Records when a level's guide has been finished and offers a skip button on later plays. start()
 * reads the stored mark, update() watches the guide and the stand's tutorial-end flag, and Skip()
 * removes the guide panels and starts the day.
 */
#include "specials/GuideSkip.h"

#include "core/CustomerHandler.h"
#include "core/LevelManager.h"
#include "core/UIManager.h"
#include "core/Stand.h"
#include "platform/engine.h"
#include "specials/TutorialPanel.h"

namespace sk {

namespace {

bool shown(const Ref<TutorialPanel>& p) { return p && p->game_object().active_in_hierarchy(); }

}  // namespace

void GuideSkip::start() {
    doneKey_ = DoneKey(LevelManager::levelNo);
    // Not refreshed when update() writes the mark, so finishing the guide does not bring up the
    // button in the same play.
    doneBefore_ = engine().store().get_int(doneKey_, 0) == 1;
}

bool GuideSkip::guideShowing() const {
    const UIManager* hud = UIManager::_instance.get();
    const Stand* stand = Stand::loaded();
    return hud && stand && !stand->tutorial_end() && (shown(hud->tutorialPanelBg) || shown(hud->tutorialPanelCanvas));
}

void GuideSkip::update() {
    const bool showing = guideShowing();
    if (showing) sawGuide_ = true;
    // The day started after the guide had shown: it has been finished once.
    if (sawGuide_ && !recorded_ && Stand::loaded() && Stand::loaded()->tutorial_end()) {
        recorded_ = true;
        if (!doneBefore_) engine().store().set_int(doneKey_, 1);
    }
    const bool offer = showing && doneBefore_;
    if (button && button->active_self() != offer) button->set_active(offer);
}

void GuideSkip::Skip() {
    // Checked again at the press, since the guide may have ended since the last update.
    if (!guideShowing() || !doneBefore_) return;
    Stand* stand = Stand::loaded();
    UIManager* hud = UIManager::_instance.get();
    // As the guide's last press: no bubble is left, the day's clock and arrivals run.
    if (hud) {
        if (hud->tutorialPanelCanvas) engine().destroy(hud->tutorialPanelCanvas->game_object());
        if (hud->tutorialPanelBg) engine().destroy(hud->tutorialPanelBg->game_object());
    }
    // Read before the tutorial is ended; true also means the handler exists, which the call below
    // relies on. Customers already present are not initialized again.
    const bool nobodyCame = CustomerHandler::_instance && CustomerHandler::_instance->noOfCustomers == 0;
    if (stand) stand->set_tutorial_end(true);
    TutorialPanel::popupPanelActive = false;
    if (nobodyCame) CustomerHandler::_instance->InitializeCustomer();
    if (button) button->set_active(false);
}

}  // namespace sk
