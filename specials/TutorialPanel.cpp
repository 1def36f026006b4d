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

TutorialPanel* canvas_holder() {
    return UIManager::_instance ? UIManager::_instance->tutorialPanelCanvas.get() : nullptr;
}
TutorialPanel* world_holder() { return UIManager::_instance ? UIManager::_instance->tutorialPanelBg.get() : nullptr; }

}  // namespace

void TutorialPanel::awake() {
    // Counted on first showing, before anyone asks this holder for its next explanation.
    _instance = this;
    const PrefStore& store = engine().store();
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
    handledPressFrame_ = time.frame;
    PressToContinue();
}

void TutorialPanel::RefuseTouchOnBubble() {
    // A bubble that waits for something on the stand does nothing when touched itself: it says so.
    if (inCanvas || !childObject || !engine().input().pressed_this_frame()) return;
    const KeepOnScreen* keep = childObject->get<KeepOnScreen>();
    if (!keep) return;
    const Vec3 at = engine().input().pointer_world(), c = childObject->position();
    if (std::abs(at.x - c.x) <= keep->halfSize.x && std::abs(at.y - c.y) <= keep->halfSize.y)
        refuse_touch(*childObject);
}

void TutorialPanel::PressToContinue() {
    const std::int32_t step = tutNo;
    if (step > 0) clickToNext = false;
    // A guided day may list what its presses open before the day starts.
    const int level = LevelManager::levelNo;
    const StandEntry* stand = stand_of_level(level);
    const GuidedStart* guide = stand ? stand->guided_start(level) : nullptr;
    const GuidePress* press = guide ? guide->press_at(step) : nullptr;
    if (!press) {
        ExtrasFirstElseStartTheDay();
    } else if (press->then != GuidePress::Then::Nothing) {
        const bool onCanvas = press->then == GuidePress::Then::OpenOnCanvas;
        if (press->hidesOther) show(onCanvas ? world_holder() : canvas_holder(), false);
        if (TutorialPanel* next = onCanvas ? canvas_holder() : world_holder()) {
            show(next, true);
            stand->open_guide_popup(*next, press->message, press->upArrow, false, press->posNo, 1);
        }
    }
    tutNo = step + 1;
}

void TutorialPanel::ExtrasFirstElseStartTheDay() {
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
    const std::array<std::string_view, 4> messages{" 按铃呼叫更多的客户", "如果顾客没有付钱就离开时，口哨会被吹响",
                                                   "纸杯蛋糕能恢复顾客们的耐心。",
                                                   "点击打开收音机\n它能让顾客等待更长时间"};
    const std::array<std::int32_t, 4> anchors{bellPosNo, whistlePosNo, cupcakePosNo, radioPosNo};
    for (std::size_t i = 0; i < kExplainKeys.size(); ++i) {
        if (store.get_int(kExplainKeys[i], 0) != 1) continue;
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
    noOfExtraPopup -= 1;
}

// ---- Opening -------------------------------------------------------------------------------------

void TutorialPanel::OpenPopup(std::string_view message, bool upArrow, bool isCoke, std::int32_t posNo,
                              std::int32_t clickToGo) {
    Open(Variant::US, message, upArrow, isCoke, posNo, clickToGo);
}
void TutorialPanel::OpenPopupChina(std::string_view message, bool upArrow, bool isCoke, std::int32_t posNo,
                                   std::int32_t clickToGo) {
    Open(Variant::China, message, upArrow, isCoke, posNo, clickToGo);
}
void TutorialPanel::OpenPopupItaly(std::string_view message, bool upArrow, bool isCoke, std::int32_t posNo,
                                   std::int32_t clickToGo) {
    Open(Variant::Italy, message, upArrow, isCoke, posNo, clickToGo);
}
void TutorialPanel::OpenPopupAustralia(std::string_view message, bool upArrow, bool isCoke, std::int32_t posNo,
                                       std::int32_t clickToGo) {
    Open(Variant::Australia, message, upArrow, isCoke, posNo, clickToGo);
}

void TutorialPanel::Open(Variant v, std::string_view message, bool upArrow, bool isCoke, std::int32_t posNo,
                         std::int32_t clickToGo) {
    popupPanelActive = true;
    openedOnFrame_ = engine().time().frame;
    if (myScale) {
        myScale->reset_to_beginning();
        myScale->play_forward();
    }
    Place(v, posNo);
    if (clickToGo == 1) clickToNext = true;
    PlaceArrows(v, upArrow, isCoke, posNo);
    SetMessage(message);
    ShowTapHint();
}

void TutorialPanel::SetMessage(std::string_view message) {
    if (popupMessage) popupMessage->set_text(message);
    if (popupMessage3D) popupMessage3D->set_text(message);
}

void TutorialPanel::Place(Variant v, std::int32_t posNo) {
    if (inCanvas) {
        GameObject* bubble = childObject.get();
        if (v == Variant::US) {
            switch (posNo) {
                case 0:
                    if (bubble) bubble->set_position(posbunStack);
                    break;
                case 1:
                    if (bubble) bubble->set_position(posTikkiStack);
                    break;
                case 7:
                    if (bubble) bubble->set_position(posSauce);
                    break;
                case 2: game_object().set_position(posTikki); break;
                case 3: game_object().set_position(posBun); break;
                case 4: game_object().set_position(positionPickCoins); break;
                case 8: game_object().set_position(posCoke); break;
                case 9: game_object().set_position(posDustBin); break;
                case 5:
                    if (bubble) bubble->set_local_position(posCoins);
                    break;
                case 6:
                    if (bubble) bubble->set_local_position(posGold);
                    break;
                case 10:
                    if (bubble) bubble->set_local_position(noArrow);
                    break;
                default: break;
            }
            return;
        }
        const std::int32_t noArrowAnchor = v == Variant::China ? 16 : v == Variant::Italy ? 13 : 14;
        if (posNo == noArrowAnchor && bubble) bubble->set_local_position(noArrow);
        return;
    }

    const Vec3* at = nullptr;
    switch (v) {
        case Variant::US: {
            const std::array<const Vec3*, 15> table{&posbunStack,       &posTikkiStack, &posTikki, &posBun,
                                                    &positionPickCoins, &posCoins,      &posGold,  &posSauce,
                                                    &posCoke,           &posDustBin,    &noArrow,  &posWhistle,
                                                    &posBell,           &posCake,       &posRadio};
            if (posNo >= 0 && posNo < static_cast<std::int32_t>(table.size()))
                at = table[static_cast<std::size_t>(posNo)];
            break;
        }
        case Variant::China: {
            const Vec3* six = LevelManager::levelNo == 11 ? &posNoodlesPlate : &posSoupBowl;
            const std::array<const Vec3*, 16> table{
                &posRawNoodles,      &posNoodlesVeg,    &posSoupBowl, &posPan,
                &posSoupVeg,         &posSoupContainer, six,          &posArrowSoupContainer,
                &posArrowOnSoupBowl, &posBun,           &posTikki,    &posDustBin,
                &posWhistle,         &posBell,          &posCake,     &posRadio};
            if (posNo >= 0 && posNo < static_cast<std::int32_t>(table.size()))
                at = table[static_cast<std::size_t>(posNo)];
            break;
        }
        case Variant::Italy: {
            const std::array<const Vec3*, 12> table{&posBun,  &posVeg,     &posCheese,  &posPlate, &posOven, &posNonVeg,
                                                    &posCoke, &posDustBin, &posWhistle, &posBell,  &posCake, &posRadio};
            if (posNo >= 0 && posNo < static_cast<std::int32_t>(table.size()))
                at = table[static_cast<std::size_t>(posNo)];
            break;
        }
        case Variant::Australia: {
            const std::array<const Vec3*, 14> table{
                &posbunStack, &posTikkiStack, &posTikki,      &posBun,     &posVeg,  &posCabbage, &posCoke,
                &posDustBin,  &posFryer,      &posFirstFries, &posWhistle, &posBell, &posCake,    &posRadio};
            if (posNo >= 0 && posNo < static_cast<std::int32_t>(table.size()))
                at = table[static_cast<std::size_t>(posNo)];
            break;
        }
    }
    // An anchor the variant does not have leaves the bubble where it is.
    if (at) game_object().set_local_position(at == &positionPickCoins ? *at + coinPointerRise : *at);
}

void TutorialPanel::PlaceArrows(Variant v, bool upArrow, bool isCoke, std::int32_t posNo) {
    const std::int32_t noArrowAnchor = v == Variant::US ? 10 : v == Variant::China ? 16 : v == Variant::Italy ? 13 : 14;
    if (posNo == noArrowAnchor) {
        if (upArrowObject) upArrowObject->set_active(false);
        if (downArrowObject) downArrowObject->set_active(false);
        return;
    }
    if (upArrow) {
        if (upArrowObject) upArrowObject->set_active(true);
        if (downArrowObject) downArrowObject->set_active(false);
        return;
    }
    if (upArrowObject) upArrowObject->set_active(false);
    if (!downArrowObject) return;
    downArrowObject->set_active(true);
    Vec3 at{0, 0, 0};
    switch (v) {
        case Variant::US:
            if (isCoke)
                at = posArrowOnCoke;
            else if (posNo == 11)
                at = posWhistleArrow;
            else if (posNo == 12)
                at = posBellArrow;
            else if (posNo == 14)
                at = posRadioArrow;
            break;
        case Variant::China:
            if (posNo == 5)
                at = posArrowSoupContainer;
            else if (posNo == 6)
                at = posArrowOnSoupBowl;
            else if (posNo == 11)
                at = posArrowDustbin;
            else if (posNo == 12)
                at = posWhistleArrow;
            else if (posNo == 13)
                at = posBellArrow;
            else if (posNo == 15)
                at = posRadioArrow;
            break;
        case Variant::Italy:
            if (posNo == 9)
                at = posBellArrow;
            else if (posNo == 8)
                at = posWhistleArrow;
            else if (posNo == 6)
                at = posArrowOnCoke;
            else if (posNo == 11)
                at = posRadioArrow;
            break;
        case Variant::Australia:
            if (posNo == 11)
                at = posBellArrow;
            else if (posNo == 10)
                at = posWhistleArrow;
            else if (posNo == 8)
                at = posArrowDustbin;
            else if (posNo == 13)
                at = posRadioArrow;
            break;
    }
    downArrowObject->set_local_position(at);
}

}  // namespace sk
