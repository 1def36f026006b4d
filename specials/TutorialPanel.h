#pragma once
// A speech-bubble popup of the guided levels that points at the thing to touch. A level holds two:
// one in the world over the stand and one on the screen canvas. A popup either waits for a game
// action (the stand opens the next one) or for a press anywhere; the presses walk the level's
// closing steps, show the explanations of newly bought special items and then start the day.
#include <cstdint>
#include <span>
#include <string_view>

#include "core/GuidePopup.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "specials/GuidePlacement.h"

namespace sk {

class Image;
class Label;
class Tween;
class WorldText;

class TutorialPanel final : public GuidePopup {
public:
    static inline Ref<TutorialPanel> _instance;                 // the holder that started last
    Ref<Label> popupMessage;                                    // the bubble's text on a canvas holder
    Ref<WorldText> popupMessage3D;                              // the bubble's text on a world holder
    Ref<GameObject> newTextOnCanvas, popupMessageText, meshBg;  // further text parts, not used here
    Ref<GameObject> childObject;                                // the bubble; canvas holders move it for some anchors
    bool inCanvas = false;
    Ref<GameObject> upArrowObject, downArrowObject;
    // A pulsing tap hint on the bubble, shown while the popup waits for a press (from the scene), so
    // no player waits on a message that only wants a tap.
    Ref<GameObject> tapHint;

    // Anchors (scene positions).
    Vec3 posBun, posTikki, posCoins, posGold, positionPickCoins, posCustomer, posCoke, posSauce, posDustBin,
        posArrowOnCoke, posTikkiStack, posbunStack, noArrow, posRawNoodles, posNoodlesVeg, posNoodlesPlate, posPan,
        posSoupVeg, posSoupContainer, posSoupBowl, posArrowSoupContainer, posArrowOnSoupBowl, posArrowDustbin,
        posCheese, posVeg, posNonVeg, posOven, posPlate, posCabbage, posFryer, posFirstFries, posBell, posHandcuff,
        posCake, posWhistle, posRadio;

    // Added to `positionPickCoins` on a world holder: where the arrow to a coin pile ends (from
    // the scene).
    Vec3 coinPointerRise;
    Ref<Tween> myScale;  // the bubble's pop-in
    bool clickToNext = false;
    static inline std::int32_t tutNo = 0;  // presses that advanced a tutorial this run; never reset
    std::int32_t noOfExtraPopup = 0;       // special-item explanations still to show
    Vec3 posBellArrow, posWhistleArrow, posRadioArrow;
    std::int32_t whistlePosNo = 11, bellPosNo = 12, cupcakePosNo = 13, radioPosNo = 14;

    void awake() override;
    void update() override;
    void on_disable() override;

    // Opens the popup placed by a stand's table (its entry's `guidePlacement`); none: the US one.
    void OpenPopupOn(const GuidePlacement* placement, std::string_view message, bool upArrow, bool isCoke,
                     std::int32_t posNo, std::int32_t clickToGo) override;
    // The four stands' own openers, each placed by its stand's table whatever street is loaded.
    void OpenPopup(std::string_view message, bool upArrow, bool isCoke, std::int32_t posNo,
                   std::int32_t clickToGo) override;
    void OpenPopupChina(std::string_view message, bool upArrow, bool isCoke, std::int32_t posNo,
                        std::int32_t clickToGo);
    void OpenPopupItaly(std::string_view message, bool upArrow, bool isCoke, std::int32_t posNo,
                        std::int32_t clickToGo);
    void OpenPopupAustralia(std::string_view message, bool upArrow, bool isCoke, std::int32_t posNo,
                            std::int32_t clickToGo);
    // Shows the next pending special-item explanation on this holder.
    void SpecialTutorials();

    // A press that arrives while the holder waits for one (each frame's press acts once).
    void PressToContinue();

    static void reset_shared() {
        _instance.reset();
        popupPanelActive = false;
        tutNo = 0;
        handledPressFrame_ = 0;
    }

private:
    // Opens on the table of the stand listed under `country` (no table: the bubble stays put).
    void OpenOnStand(std::string_view country, std::string_view message, bool upArrow, bool isCoke, std::int32_t posNo,
                     std::int32_t clickToGo);
    void Open(const GuidePlacement& table, std::string_view message, bool upArrow, bool isCoke, std::int32_t posNo,
              std::int32_t clickToGo);
    void Place(const GuidePlacement& table, std::int32_t posNo);
    void PlaceArrows(const GuidePlacement& table, bool upArrow, bool isCoke, std::int32_t posNo);
    void SetMessage(std::string_view message);
    void ShowTapHint();
    void RefuseTouchOnBubble();
    void StartTheDay();
    void ExtrasFirstElseStartTheDay();

    std::uint64_t openedOnFrame_ = 0;  // a press in the frame that opened the popup does not count
    static inline std::uint64_t handledPressFrame_ = 0;
};

}  // namespace sk
