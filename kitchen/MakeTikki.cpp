/*
 * Cooks an item on its grill place and lets the player carry it onto a bun or, once burnt, into
 * the dustbin. update counts heatingTimer and turns the item perfect, then burnt; the touch
 * handlers carry it, and the overlap handlers set reachedPlate and the target for
 * ClickedDestination. The same code serves the hot dog and the burger stand: isUS, decided on
 * enable, selects the manager, the pictures and the popup calls. A used item is hidden, not
 * destroyed, and the next enable starts its heating again. When it leaves, both its place and the
 * stand's filled count must be released.
 */
#include "kitchen/MakeTikki.h"

#include <string>
#include <vector>

#include "core/UIManager.h"
#include "fx/LevelSoundManager.h"
#include "kitchen/Availability.h"
#include "kitchen/DayCoins.h"
#include "kitchen/DropUnderFinger.h"
#include "kitchen/Finger.h"
#include "kitchen/ItemFeel.h"
#include "kitchen/StandKit.h"
#include "kitchen/aus/Australia_Manager.h"
#include "kitchen/aus/Burger.h"
#include "kitchen/us/HotDog.h"
#include "kitchen/us/US_Manager.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/sprite_renderer.h"
#include "platform/ui.h"
#include "specials/TutorialPanel.h"

namespace sk {

namespace {

constexpr float kCookingPictureAfter = 3;  // seconds on the grill before the cooking picture
constexpr float kReturnSpeed = 15;         // world units a second
// The preview and the charge share this amount, so the words over the bin and the coins taken
// agree.
constexpr std::int32_t kBurntPenalty = 10;

// The grill items' picture list of the stand: raw, cooking, perfect, burnt (both stands draw the
// four apart).
enum class Doneness { Raw, Cooking, Perfect, Burnt };

const std::vector<std::string>* grill_pictures(bool isUS) {
    if (isUS) {
        US_Manager* us = US_Manager::_instance.get();
        return us ? &us->hotDogTikkiVariations : nullptr;
    }
    Australia_Manager* aus = Australia_Manager::_instance.get();
    return aus ? &aus->burgerTikkiVariations : nullptr;
}

// The enum value is the index into the stand's list, so the order of Doneness must match the order
// of the pictures. A missing stand or a list that is too short gives null, and the callers then
// leave the picture as it is.
const std::string* picture_of(Doneness d, bool isUS) {
    const std::vector<std::string>* list = grill_pictures(isUS);
    const auto i = static_cast<std::size_t>(d);
    return list && i < list->size() ? &(*list)[i] : nullptr;
}

// What the grill item uses of its stand: the pending pick, the filled grill places, the dustbin.
struct GrillStand {
    bool* clickedTikki = nullptr;
    std::int32_t* grillsFilledCount = nullptr;
    GameObject* dustbin = nullptr;
};

// The pointers lead into the live manager's own fields, so writing through them changes the stand.
// Without a manager they stay null, which is why callers test them one by one.
GrillStand grill_stand(bool isUS) {
    if (isUS) {
        if (US_Manager* us = US_Manager::_instance.get()) return {&us->clickedTikki, &us->grillsFilledCount, us->dustbin.get()};
    } else if (Australia_Manager* aus = Australia_Manager::_instance.get()) {
        return {&aus->clickedTikki, &aus->grillsFilledCount, aus->dustbin.get()};
    }
    return {};
}

// The grill item leaves its place: one place less is filled and nothing is pending any more.
void left_the_grill(bool isUS) {
    const GrillStand stand = grill_stand(isUS);
    // The test for more than 0 keeps the count from going negative if the stand has already set it
    // to 0.
    if (stand.grillsFilledCount && *stand.grillsFilledCount > 0) --*stand.grillsFilledCount;
    if (stand.clickedTikki) *stand.clickedTikki = false;
}

using stand_kit::name_has;
using stand_kit::set_active;

// One stand per scene: the US and the burger stand never both end their tutorials, so under a
// popup only the guided item may be touched.
bool grill_stands_tutorials_over() { return false; }

// One finished tutorial is enough to let burnt items go into the bin, whichever of the two stands
// it belongs to.
bool any_grill_stand_tutorial_over() { return US_Manager::tutorialEnd || Australia_Manager::tutorialEnd; }

}  // namespace

std::span<const InvokeBinding> MakeTikki::invoke_table() const {
    static constexpr InvokeBinding table[] = {SK_INVOKABLE(MakeTikki, Deactivedustbin)};
    return table;
}

void MakeTikki::start() {
    myRenderer = game_object().get<SpriteRenderer>();
    // This is the home position: a failed drop glides back here, and a used item is put here
    // before it is hidden, so it reappears on its grill place.
    myOriginalPos = game_object().position();
}

void MakeTikki::on_enable() {
    // Decided when the item first shows, which may come before its start: the stand knows it by
    // then. A grill item without either stand is a sausage.
    isUS = static_cast<bool>(US_Manager::_instance) || !Australia_Manager::_instance;
    if (mySmoke) mySmoke->game_object().set_active(false);
    start_task("Heating", Heating());
    heatingTimer = 0;
}

// The item can be picked up from the first moment, before the cooking picture shows. This wait is
// separate from heatingTimer, which stands still while the item is held.
Task MakeTikki::Heating() {
    readyToPick = true;
    heatingTimer = 0;
    co_await wait_seconds(kCookingPictureAfter);
    if (const std::string* pic = picture_of(Doneness::Cooking, isUS); pic && myRenderer) myRenderer->set_picture(*pic);
}

void MakeTikki::update() {
    // Holding an item pauses its heating, so it cannot turn perfect or burn in the player's hand.
    if (!readyToPick || isBurnt || isPicked) return;
    heatingTimer += engine().time().delta;
    if (heatingTimer > perfectTimer && heatingTimer <= burningTimer) {
        // Runs once per guided item, since tutorialOn is cleared below. tutorialPick then lets
        // this item be touched although the popup is open.
        if (tutorialOn) {
            tutorialPick = true;
            if (UIManager* hud = UIManager::_instance.get(); hud && hud->tutorialPanelBg) {
                hud->tutorialPanelBg->game_object().set_active(true);
                if (isUS) {
                    if (US_Manager* us = US_Manager::_instance.get(); us && us->firstHotDog)
                        us->firstHotDog->tutorialOn = true;
                    hud->tutorialPanelBg->OpenPopup("点击或拖动这个到面包上。", false, false, 2, 0);
                } else {
                    if (Australia_Manager* aus = Australia_Manager::_instance.get(); aus && aus->firstBurger)
                        aus->firstBurger->tutorialOn = true;
                    hud->tutorialPanelBg->OpenPopupAustralia("点击或拖动这个到面包上。", false, false, 2, 0);
                }
            }
            tutorialOn = false;
        }
        const std::string* cooking = picture_of(Doneness::Cooking, isUS);
        const std::string* done = picture_of(Doneness::Perfect, isUS);
        // The picture doubles as the mark that the change is still due: once it shows perfect,
        // this test fails and the sound and the report are not repeated. It also makes the change
        // wait until Heating has set the cooking picture.
        if (myRenderer && cooking && done && myRenderer->picture_name() == *cooking) {
            myRenderer->set_picture(*done);
            if (tikkiCompletelyBaked) tikkiCompletelyBaked->play();
            report_feel(game_object(), ItemEvent::Ready);
        }
    } else if (heatingTimer > burningTimer && !isBurnt && !TutorialPanel::popupPanelActive) {
        if (const std::string* burnt = picture_of(Doneness::Burnt, isUS); burnt && myRenderer)
            myRenderer->set_picture(*burnt);
        isBurnt = true;
        report_feel(game_object(), ItemEvent::Burnt);
        if (mySmoke) {
            mySmoke->game_object().set_active(true);
            mySmoke->play();
        }
    }
}

// Clears the state of the pick for the next use of the item. heatingTimer is left alone on
// purpose: PutOnBun and OntoBurger read it after they have hidden the item, and on_enable sets it
// back to 0.
void MakeTikki::on_disable() {
    if (tikkiCompletelyBaked) tikkiCompletelyBaked->stop();
    readyToPick = isPicked = isBurnt = canMove = reachedPlate = false;
    if (LevelManager::levelNo <= 10) game_object().set_local_scale({1, 1, 1});
    set_active(mySelection, false);
    iAmSelected = false;
    otherObject.reset();
}

Vec3 MakeTikki::finger_world() const { return finger_at_depth_of(*this); }

void MakeTikki::on_touch_down() {
    // tutorialPick passes in every case. Other items need readyToPick and no open popup, because
    // grill_stands_tutorials_over answers false. A burnt item keeps readyToPick, so it can still
    // be carried to the bin.
    if (!tutorialPick && (!readyToPick || (TutorialPanel::popupPanelActive && !grill_stands_tutorials_over()))) {
        refuse_touch(game_object());  // not ready yet, or the guide waits for something else
        return;
    }
    if (isUS) {
        if (US_Manager* us = US_Manager::_instance.get()) {
            // Makes this item the stand's pending pick, set after the reset so that the reset
            // cannot clear it. left_the_grill takes the flag back once the item has gone.
            us->AllClickedBoolsReset();
            us->clickedTikkiDestinationFunction = this;
            us->clickedTikki = true;
        }
    } else if (Australia_Manager* aus = Australia_Manager::_instance.get()) {
        aus->AllClickedBoolsReset();
        aus->clickedTikkiDestinationFunction = this;
        aus->clickedTikki = true;
    }
    iAmSelected = isPicked = canMove = true;
    myTouchPos = finger_world();
    report_feel(game_object(), ItemEvent::Picked);
}

void MakeTikki::on_touch_drag() {
    if (!canMove) return;
    const Vec3 p = finger_world();
    // Small movements leave the item in place, so a tap does not shift it: at 0.15 from the touch
    // point it rests, and past 0.2 it jumps to the finger and follows.
    if ((p - myTouchPos).length() > kDragStartDistance) game_object().set_position(p);
}

// Decides the drop afresh and ignores what the item's box touched on the way. A tap leaves
// reachedPlate false, so it ends as a return home. For a real drag on_overlap judges the colliders
// under the finger, nearest first, until one sets reachedPlate.
void MakeTikki::LandUnderFinger() {
    reachedPlate = false;
    if (!carried_by_finger(*this, myTouchPos)) return;
    drop_under_finger(*this, [this](BoxCollider& c) {
        // on_overlap ignores a new bun while otherObject is set, so the target of the previous
        // candidate has to be cleared before the next is tried.
        reachedPlate = false;
        otherObject.reset();
        availableHotDog.reset();
        on_overlap(c);
        return reachedPlate;
    });
}

void MakeTikki::on_touch_up() {
    // Without an accepted touch down there is nothing to let go of, so a refused touch ends here.
    if (!canMove) return;
    LandUnderFinger();
    if (reachedPlate) {
        ClickedDestination();
    } else {
        // Let go somewhere that takes nothing: it goes home.
        if ((game_object().position() - myOriginalPos).length() > kDragStartDistance)
            report_feel(game_object(), ItemEvent::Refused);
        MoveToPosition();
    }
    isPicked = canMove = false;
}

void MakeTikki::on_overlap(BoxCollider& other) {
    const std::string& name = other.game_object().name;
    // An unburnt item accepts only a bun whose place is free, and a burnt one only the dustbin.
    // The first free bun stays the target while the item touches it; others crossed meanwhile are
    // ignored.
    if (!isBurnt) {
        if (otherObject) return;
        if (!name_has(name, "hotdog") && !name_has(name, "burger")) return;
        availableHotDog = other.game_object().get<Availability>();
        if (availableHotDog && availableHotDog->available) {
            otherObject = &other.game_object();
            reachedPlate = true;
        } else {
            availableHotDog.reset();
        }
    } else if (name_has(name, "dustbin") && any_grill_stand_tutorial_over()) {
        reachedPlate = true;
        PreviewDustbinCharge(kBurntPenalty);
    }
}

void MakeTikki::on_overlap_end(BoxCollider& other) {
    const std::string& name = other.game_object().name;
    if (!isBurnt) {
        if (!name_has(name, "hotdog") && !name_has(name, "burger")) return;
        if (otherObject) {
            const Availability* bun = other.game_object().get<Availability>();
            // Only leaving the bun that is the target counts. If the item touches bun A and then
            // B, A is the target: leaving B changes nothing, while leaving A clears it.
            if (otherObject.get() != &other.game_object() || !bun || !bun->available) return;
            otherObject.reset();
        }
        reachedPlate = false;
    } else if (name_has(name, "dustbin")) {
        reachedPlate = false;
        EndDustbinPreview();
    }
}

void MakeTikki::MoveToPosition() {
    if (game_object().active_in_hierarchy()) start_task(ReturnHome());
}

Task MakeTikki::ReturnHome() {
    float d = (myOriginalPos - game_object().position()).length();
    while (d > 0.1f) {
        const Vec3 here = game_object().position();
        const float step = kReturnSpeed * engine().time().delta;
        // Going straight home when the step covers the rest prevents overshooting. At 0.02 seconds
        // a frame the step is 0.3 units, so from 1.5 away the item covers a fifth of the way, and
        // from 0.25 it lands at once.
        game_object().set_position(step >= d ? myOriginalPos : lerp(here, myOriginalPos, step / d));
        d = (myOriginalPos - game_object().position()).length();
        co_await next_frame();
    }
    // After a tap the item is still selected, so its selection mark shows once it is home.
    if (iAmSelected) set_active(mySelection, true);
    game_object().set_position(myOriginalPos);
}

void MakeTikki::ClickedDestination() {
    if (isBurnt)
        ThrowAway();
    else
        PutOnBun();
}

void MakeTikki::ThrowAway() {
    // The glide comes first because it starts from where the item is now and needs it visible; the
    // lines below move it home and hide it.
    if (GameObject* bin = grill_stand(isUS).dustbin) glide_item(game_object(), bin->position());
    readyToPick = isBurnt = false;
    if (myGrill) myGrill->available = true;
    game_object().set_position(myOriginalPos);
    game_object().set_active(false);
    left_the_grill(isUS);
    ChargeForDustbin(*this, kBurntPenalty);
}

void MakeTikki::PutOnBun() {
    // With the bun gone or already filled, the item goes home and neither the grill place nor the
    // filled count changes.
    if (!availableHotDog || !availableHotDog->available) {
        report_feel(game_object(), ItemEvent::Refused);
        MoveToPosition();
        return;
    }
    glide_item(game_object(), availableHotDog->game_object().position());
    US_Manager* us = isUS ? US_Manager::_instance.get() : nullptr;
    // Moves the guide on from the bun to the customer. Clearing tutorialPick puts this item back
    // under the popup block in on_touch_down.
    if (tutorialPick) {
        if (UIManager* hud = UIManager::_instance.get(); hud && hud->tutorialPanelBg) {
            hud->tutorialPanelBg->game_object().set_active(true);
            if (isUS) {
                if (us && us->firstHotDog) us->firstHotDog->tutorialOn = true;
                hud->tutorialPanelBg->OpenPopup("点击或拖动到客户", false, false, 3, 0);
            } else {
                if (Australia_Manager* aus = Australia_Manager::_instance.get(); aus && aus->firstBurger)
                    aus->firstBurger->tutorialOn = true;
                hud->tutorialPanelBg->OpenPopupAustralia("点击或拖动汉堡给顾客", false, false, 3, 0);
            }
        }
        tutorialPick = false;
    }
    readyToPick = isBurnt = false;
    if (myGrill) myGrill->available = true;
    Availability& bun = *availableHotDog;
    // Closes the bun to further items, as on_overlap and the check above both ask for a free one.
    bun.available = false;
    // Hiding keeps the heating time, which decides below whether the sausage was perfect.
    game_object().set_position(myOriginalPos);
    game_object().set_active(false);

    if (!isUS) {
        OntoBurger(bun);
        return;
    }
    if (HotDog* hotDog = bun.game_object().get<HotDog>()) {
        hotDog->tikki = true;
        // A sauce may already be on the bun, so the order kind depends on it; yellow is tested
        // first and wins if both flags are set.
        hotDog->myType = hotDog->yellowSauce ? LevelManager::Orders::HOTDOG_YELLOW
                         : hotDog->redSauce  ? LevelManager::Orders::HOTDOG_RED
                                             : LevelManager::Orders::HOTDOG;
    }
    LevelSoundManager::play(&LevelSoundManager::bttn_click);
    report_feel(bun.game_object(), ItemEvent::Changed);
    // The same limit as in update: an item taken off at exactly perfectTimer does not count as
    // perfect yet.
    const bool perfect = heatingTimer > perfectTimer;
    if (us) {
        if (HotDog* hotDog = bun.game_object().get<HotDog>(); hotDog && perfect) hotDog->perfect = true;
        // A negative position turns into a huge unsigned number and fails the size test below,
        // like one past the end.
        const auto p = static_cast<std::size_t>(bun.myPositionInArray);
        const std::size_t picture = perfect ? 2 : 1;
        if (p < us->hotdogOnPlates.size() && us->hotdogOnPlates[p] && picture < us->hotDogVariations.size())
            us->hotdogOnPlates[p]->set_picture(us->hotDogVariations[picture]);
    }
    left_the_grill(isUS);
}

void MakeTikki::OntoBurger(Availability& bun) {
    // The patty shows on the burger as it left the grill: perfect, or still cooking.
    const bool perfect = heatingTimer > perfectTimer;
    if (Burger* burger = bun.game_object().get<Burger>()) {
        burger->tikki = true;
        // The patty may arrive after the toppings, so the kind is worked out from those already on
        // the burger.
        burger->myType = burger_kind(burger->tomato, burger->onion, burger->cabbage);
        burger->Restack();
        if (perfect) burger->perfect = true;
        if (SpriteRenderer* layer = burger->myTikki.get()) {
            // A patty taken off while still raw also gets the cooking picture, since only perfect
            // and not perfect are told apart here.
            layer->game_object().set_active(true);
            if (const std::string* pic = picture_of(perfect ? Doneness::Perfect : Doneness::Cooking, false))
                layer->set_picture(*pic);
        }
    }
    LevelSoundManager::play(&LevelSoundManager::bttn_click);
    report_feel(bun.game_object(), ItemEvent::Changed);
    left_the_grill(false);
}

void MakeTikki::Deactivedustbin() { HideDustbinPenalty(); }

}  // namespace sk
