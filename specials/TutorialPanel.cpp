/*
 * Opens a tutorial bubble at the anchor a stand's table names, then turns presses into steps of
 * the guide. Open records the frame, restarts the pop-in, places bubble and arrows and sets the
 * text; update waits for a fresh press and hands it to PressToContinue. That looks up step tutNo
 * and opens the next popup on the canvas or world holder or, when the guide lists nothing for the
 * step, shows a pending item explanation or starts the day. The holders share tutNo,
 * popupPanelActive and handledPressFrame_, while clickToNext and openedOnFrame_ belong to each.
 */
#include "specials/TutorialPanel.h"

#include <array>
#include <cmath>
#include <string>

#include "core/CustomerHandler.h"
#include "core/LevelManager.h"
#include "core/Stand.h"
#include "core/StandRegistry.h"
#include "core/UIManager.h"
#include "kitchen/ItemFeel.h"
#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "specials/KeepOnScreen.h"

namespace sk {

namespace {

// The stored keys of the special items whose explanation waits for a level, in showing order.
constexpr std::array<std::string_view, 4> kExplainKeys{"BellsTut", "WhistlesTut", "cupcakeTut", "radioTut"};

void show(TutorialPanel* p, bool on) {
    if (p) p->game_object().set_active(on);
}

// Looked up anew on each call; null without a UIManager or when it has no such holder, which show
// accepts.
TutorialPanel* canvas_holder() {
    return UIManager::_instance ? UIManager::_instance->tutorialPanelCanvas.get() : nullptr;
}
TutorialPanel* world_holder() { return UIManager::_instance ? UIManager::_instance->tutorialPanelBg.get() : nullptr; }

}  // namespace

void TutorialPanel::awake() {
    // Counted on first showing, before anyone asks this holder for its next explanation.
    _instance = this;
    const PrefStore& store = engine().store();
    // Only the value 1 means waiting: SpecialTutorials writes 2 once an explanation has been
    // shown, so it is not counted again in a later level.
    for (std::string_view key : kExplainKeys)
        if (store.get_int(key, 0) == 1) ++noOfExtraPopup;
}

void TutorialPanel::on_disable() { popupPanelActive = false; }

void TutorialPanel::ShowTapHint() {
    if (tapHint && tapHint->active_self() != clickToNext) tapHint->set_active(clickToNext);
}

void TutorialPanel::update() {
    ShowTapHint();
    if (!clickToNext) {
        RefuseTouchOnBubble();
        return;
    }
    const FrameTime& time = engine().time();
    // The press that opened the popup, and presses on a stopped game (the pause panel), do not count.
    if (!engine().input().pressed_this_frame() || time.frame == openedOnFrame_ || time.frame == handledPressFrame_ ||
        time.time_scale <= 0)
        return;
    // A press on a button (pause, say) is that button's, not a "press anywhere".
    if (const GameObject* on = engine().input().captured(); on && on->get<Button>()) return;
    // Shared by both holders: if this press opens the other one and that updates later in the same
    // frame, it does not take the same press as its own.
    handledPressFrame_ = time.frame;
    PressToContinue();
}

void TutorialPanel::RefuseTouchOnBubble() {
    // A bubble that waits for something on the stand does nothing when touched itself: it says so.
    if (inCanvas || !childObject || !engine().input().pressed_this_frame()) return;
    // The bubble's KeepOnScreen supplies the touch box, halfSize to each side of its centre; a
    // bubble without one ignores the touch.
    const KeepOnScreen* keep = childObject->get<KeepOnScreen>();
    if (!keep) return;
    const Vec3 at = engine().input().pointer_world(), c = childObject->position();
    if (std::abs(at.x - c.x) <= keep->halfSize.x && std::abs(at.y - c.y) <= keep->halfSize.y)
        refuse_touch(*childObject);
}

void TutorialPanel::PressToContinue() {
    const std::int32_t step = tutNo;
    // Cleared before anything opens, because the next popup may open on this same holder and set
    // it again. At step 0 the flag is left as it was.
    if (step > 0) clickToNext = false;
    // A guided day may list what its presses open before the day starts.
    const int level = LevelManager::levelNo;
    const StandEntry* stand = stand_of_level(level);
    const GuidedStart* guide = stand ? stand->guided_start(level) : nullptr;
    const GuidePress* press = guide ? guide->press_at(step) : nullptr;
    // No entry for this step means the guide is through; an entry whose action is Nothing only
    // moves the step on.
    if (!press) {
        ExtrasFirstElseStartTheDay();
    } else if (press->then != GuidePress::Then::Nothing) {
        const bool onCanvas = press->then == GuidePress::Then::OpenOnCanvas;
        // Hiding comes first: on_disable clears the shared popupPanelActive, and Open then sets it
        // for the new popup.
        if (press->hidesOther) show(onCanvas ? world_holder() : canvas_holder(), false);
        if (TutorialPanel* next = onCanvas ? canvas_holder() : world_holder()) {
            show(next, true);
            stand->open_guide_popup(*next, press->message, press->upArrow, false, press->posNo, 1);
        }
    }
    tutNo = step + 1;
}

void TutorialPanel::ExtrasFirstElseStartTheDay() {
    // The world holder keeps the count of explanations, whichever holder received the press.
    TutorialPanel* w = world_holder();
    if (w && w->noOfExtraPopup >= 1)
        w->SpecialTutorials();
    else
        StartTheDay();
}

void TutorialPanel::StartTheDay() {
    show(canvas_holder(), false);
    show(world_holder(), false);
    if (CustomerHandler::_instance) CustomerHandler::_instance->InitializeCustomer();
    if (Stand* stand = Stand::loaded()) stand->set_tutorial_end(true);
}

void TutorialPanel::SpecialTutorials() {
    show(world_holder(), true);
    show(canvas_holder(), false);
    PrefStore& store = engine().store();
    std::string_view message;
    std::int32_t anchor = 0;
    // Parallel to kExplainKeys, as is anchors below: index 2 is cupcakeTut, its cupcake text and
    // cupcakePosNo. A new key needs an entry at the same index in both.
    const std::array<std::string_view, 4> messages{" 按铃呼叫更多的客户", "如果顾客没有付钱就离开时，口哨会被吹响",
                                                   "纸杯蛋糕能恢复顾客们的耐心。",
                                                   "点击打开收音机\n它能让顾客等待更长时间"};
    const std::array<std::int32_t, 4> anchors{bellPosNo, whistlePosNo, cupcakePosNo, radioPosNo};
    for (std::size_t i = 0; i < kExplainKeys.size(); ++i) {
        if (store.get_int(kExplainKeys[i], 0) != 1) continue;
        // Marked as shown before it opens, and the loop stops here, so each call takes one
        // explanation and the next call finds the following key.
        store.set_int(kExplainKeys[i], 2);
        message = messages[i];
        anchor = anchors[i];
        break;
    }
    // Placed on the anchors of the stand whose street this is.
    if (const StandEntry* stand = stand_of_scene(engine().scene_index()))
        stand->open_guide_popup(*this, message, false, false, anchor, 1);
    else
        OpenPopup(message, false, false, anchor, 1);
    // Lowered even when no key was waiting, so the count still runs out. With two pending, two
    // presses take it from 2 to 1 to 0 and the third starts the day.
    noOfExtraPopup -= 1;
}

// ---- Opening -------------------------------------------------------------------------------------

void TutorialPanel::OpenPopupOn(const GuidePlacement* placement, std::string_view message, bool upArrow, bool isCoke,
                                std::int32_t posNo, std::int32_t clickToGo) {
    if (placement)
        Open(*placement, message, upArrow, isCoke, posNo, clickToGo);
    else
        OpenPopup(message, upArrow, isCoke, posNo, clickToGo);
}

void TutorialPanel::OpenPopup(std::string_view message, bool upArrow, bool isCoke, std::int32_t posNo,
                              std::int32_t clickToGo) {
    OpenOnStand("US", message, upArrow, isCoke, posNo, clickToGo);
}
void TutorialPanel::OpenPopupChina(std::string_view message, bool upArrow, bool isCoke, std::int32_t posNo,
                                   std::int32_t clickToGo) {
    OpenOnStand("China", message, upArrow, isCoke, posNo, clickToGo);
}
void TutorialPanel::OpenPopupItaly(std::string_view message, bool upArrow, bool isCoke, std::int32_t posNo,
                                   std::int32_t clickToGo) {
    OpenOnStand("Italy", message, upArrow, isCoke, posNo, clickToGo);
}
void TutorialPanel::OpenPopupAustralia(std::string_view message, bool upArrow, bool isCoke, std::int32_t posNo,
                                       std::int32_t clickToGo) {
    OpenOnStand("Aus", message, upArrow, isCoke, posNo, clickToGo);
}

void TutorialPanel::OpenOnStand(std::string_view country, std::string_view message, bool upArrow, bool isCoke,
                                std::int32_t posNo, std::int32_t clickToGo) {
    static constexpr GuidePlacement kUnplaced{};
    const StandEntry* stand = stand_of_country(country);
    Open(stand && stand->guidePlacement ? *stand->guidePlacement : kUnplaced, message, upArrow, isCoke, posNo,
         clickToGo);
}

void TutorialPanel::Open(const GuidePlacement& table, std::string_view message, bool upArrow, bool isCoke,
                         std::int32_t posNo, std::int32_t clickToGo) {
    popupPanelActive = true;
    openedOnFrame_ = engine().time().frame;
    // Rewound first, so a bubble that is already open pops in again for its new message.
    if (myScale) {
        myScale->reset_to_beginning();
        myScale->play_forward();
    }
    Place(table, posNo);
    // Any other value leaves clickToNext alone rather than clearing it, so a holder still waiting
    // for a press goes on waiting.
    if (clickToGo == 1) clickToNext = true;
    PlaceArrows(table, upArrow, isCoke, posNo);
    SetMessage(message);
    // Comes after clickToNext is settled, so the hint is right at once and not only from the next
    // update.
    ShowTapHint();
}

void TutorialPanel::SetMessage(std::string_view message) {
    if (popupMessage) popupMessage->set_text(message);
    if (popupMessage3D) popupMessage3D->set_text(message);
}

void TutorialPanel::Place(const GuidePlacement& table, std::int32_t posNo) {
    if (inCanvas) {
        GameObject* bubble = childObject.get();
        // This anchor means a bubble that points at nothing: it goes to noArrow here, and
        // PlaceArrows hides both arrows for the same number.
        if (posNo == table.noArrowAnchor) {
            if (bubble) bubble->set_local_position(noArrow);
            return;
        }
        const GuidePlacement::CanvasMove* move = table.canvas_move(posNo);
        if (!move || !move->at) return;
        // The table holds pointers to members, so one table serves both holders and each reads its
        // own scene position.
        const Vec3 at = this->*move->at;
        using Moves = GuidePlacement::CanvasMove::Moves;
        // Bubble and BubbleLocal leave the holder in place and differ in whether the anchor is a
        // world or a local position; Holder moves the whole popup.
        switch (move->moves) {
            case Moves::Bubble:
                if (bubble) bubble->set_position(at);
                break;
            case Moves::BubbleLocal:
                if (bubble) bubble->set_local_position(at);
                break;
            case Moves::Holder: game_object().set_position(at); break;
        }
        return;
    }
    // An anchor the stand's table does not have leaves the bubble where it is.
    const GuidePlacement::Anchor at = table.world_anchor(posNo, LevelManager::levelNo);
    if (!at) return;
    // The arrow to a coin pile points at it from over the words above the pile.
    game_object().set_local_position(at == &TutorialPanel::positionPickCoins ? this->*at + coinPointerRise : this->*at);
}

void TutorialPanel::PlaceArrows(const GuidePlacement& table, bool upArrow, bool isCoke, std::int32_t posNo) {
    if (posNo == table.noArrowAnchor) {
        if (upArrowObject) upArrowObject->set_active(false);
        if (downArrowObject) downArrowObject->set_active(false);
        return;
    }
    if (upArrow) {
        if (upArrowObject) upArrowObject->set_active(true);
        if (downArrowObject) downArrowObject->set_active(false);
        return;
    }
    // The down arrow is the default and the only one moved to an anchor; the up arrow is just
    // switched on where it stands. An anchor the table lacks puts the down arrow at its parent's
    // origin.
    if (upArrowObject) upArrowObject->set_active(false);
    if (!downArrowObject) return;
    downArrowObject->set_active(true);
    const GuidePlacement::Anchor at = table.arrow_anchor(posNo, isCoke);
    downArrowObject->set_local_position(at ? this->*at : Vec3{0, 0, 0});
}

}  // namespace sk
