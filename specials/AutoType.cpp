#include "specials/AutoType.h"

#include <string_view>

#include <fmt/format.h>

#include "core/LevelManager.h"
#include "core/Stand.h"
#include "core/StandRegistry.h"
#include "core/UIManager.h"
#include "platform/engine.h"
#include "platform/text_language.h"
#include "platform/ui.h"
#include "platform/utf8.h"
#include "specials/TutorialPanel.h"

namespace sk {

namespace {

constexpr std::string_view kGoalMet = "目 标 达 成 !";

TutorialPanel* world_holder() { return UIManager::_instance ? UIManager::_instance->tutorialPanelBg.get() : nullptr; }

}  // namespace

AutoType::AutoType() {
    // The goal banner writes its text only when the target is met, in the middle of a day, before
    // its first frame: its room is taken when the banner is built, so that moment allocates nothing.
    message.reserve(kGoalMet.size());
}

void AutoType::start() {
    if (isGoalAchieved) return;
    const std::int32_t goal = LevelManager::_instance ? LevelManager::_instance->target_of(LevelManager::levelNo) : 0;
    // Typed a letter at a time, so put in the player's language before typing, not after.
    message = translated(fmt::format("等级目标：{}金币", goal));
    if (myText) myText->set_text("");
    const PrefStore& store = engine().store();
    for (std::string_view key : {"BellsTut", "WhistlesTut", "cupcakeTut", "radioTut"})
        if (store.get_int(key, 0) == 1) ++noOfExtraPopup;
}

void AutoType::StartTyping(GameObject* hideWhenDone) {
    if (hideWhenDone) imageToDeactivate = hideWhenDone;
    start_task("TypeText", TypeText());
}

Task AutoType::TypeText() {
    if (!isGoalAchieved)
        TutorialPanel::popupPanelActive = true;
    else
        translate_text(kGoalMet, message);
    for (std::size_t i = 0; i < message.size();) {
        i = utf8_next(message, i);
        if (myText) myText->set_text(std::string_view(message).substr(0, i));
        co_await next_frame();
        co_await wait_seconds(letterPause);
    }
    if (isGoalAchieved) {
        co_await wait_seconds(1);
        game_object().set_active(false);
        TutorialPanel::popupPanelActive = false;
        co_return;
    }
    // The day's goal stays up long enough to be read: until the player's first touch once it
    // is written, or kGoalSeconds.
    for (float shown = 0; shown < kGoalSeconds; shown += engine().time().delta) {
        co_await next_frame();
        if (engine().input().pressed_this_frame() && engine().time().time_scale > 0) break;
    }
    if (imageToDeactivate) imageToDeactivate->set_active(false);
    OpenLevelTutorial();
}

void AutoType::OpenLevelTutorial() {
    // The days whose start is guided are on their stand's list, with the guide's first step.
    const int level = LevelManager::levelNo;
    TutorialPanel* panel = world_holder();
    const StandEntry* standEntry = stand_of_level(level);
    if (const GuidedStart* row = standEntry ? standEntry->guided_start(level) : nullptr) {
        // The stand raises its guided-touch flags for the level (the first day's bun box, ...).
        if (Stand* stand = Stand::loaded()) stand->BeginGuidedStart(level);
        if (!panel) return;
        panel->game_object().set_active(true);
        standEntry->open_guide_popup(*panel, row->message, false, row->isCoke, row->posNo, row->waitsForPress ? 1 : 0);
        return;
    }
    if (noOfExtraPopup > 0 && panel) {
        panel->game_object().set_active(true);
        panel->SpecialTutorials();
        return;
    }
    EndTutorial();
}

void AutoType::EndTutorial() {
    if (Stand* stand = Stand::loaded()) stand->set_tutorial_end(true);
    TutorialPanel::popupPanelActive = false;
    if (UIManager::_instance) {
        UIManager& hud = *UIManager::_instance;
        if (hud.tutorialPanelCanvas) engine().destroy(hud.tutorialPanelCanvas->game_object());
        if (hud.tutorialPanelBg) engine().destroy(hud.tutorialPanelBg->game_object());
    }
    // Removes the whole banner, this object included, so it has to be the last step.
    if (GameObject* parent = game_object().parent()) engine().destroy(*parent);
}

}  // namespace sk
