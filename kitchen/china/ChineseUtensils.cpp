/*
 * Runs a pan or soup pot: ingredients fill it, a pan cooks over time, and the finger carries it to
 * plates, bowls or the dustbin. A touch either picks up a filled utensil or offers an unfilled one
 * to the pending ingredient. The release looks for a target, serves it and sends the utensil home.
 * Overlaps, and the touch handler of a plate or bowl, pass the target in `otherObject`, which
 * ClickedDestination reads. The selection flags are shared with the items through China_Manager,
 * so serving clears them. The servings count decides what is filled, and Empty resets it.
 */
#include "kitchen/china/ChineseUtensils.h"

#include <string>

#include "core/Customer.h"
#include "core/UIManager.h"
#include "fx/LevelSoundManager.h"
#include "kitchen/DayCoins.h"
#include "kitchen/DropUnderFinger.h"
#include "kitchen/Finger.h"
#include "kitchen/ItemFeel.h"
#include "kitchen/ObjectMotion.h"
#include "kitchen/StandKit.h"
#include "kitchen/china/China_Manager.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/sprite_renderer.h"
#include "platform/tween.h"
#include "specials/TutorialPanel.h"

namespace sk {

namespace {

constexpr float kReturnSpeed = 15;  // world units a second
constexpr int kLiftedOrders = 8;    // a carried utensil is drawn over the plates and bowls

// The pan's picture list of the stand.
enum PanPicture : std::size_t { kRawNoodles = 0, kVegetables = 2, kDone = 3, kBurnt = 4 };
enum LadlePicture : std::size_t { kLadleEmpty = 0, kLadleFull = 1, kLadleBurnt = 2 };

using stand_kit::name_has;
using stand_kit::set_active;

template <class R>
void show(const R& r, bool on) {
    if (r) r->game_object().set_active(on);
}

// Null when there is no manager or the list is too short; callers then keep the picture already on
// show.
const std::string* pan_picture(std::size_t i) {
    China_Manager* china = China_Manager::_instance.get();
    return china && i < china->noodlesInPanVariations.size() ? &china->noodlesInPanVariations[i] : nullptr;
}

void restart(const Ref<Tween>& tween) {
    if (!tween) return;
    tween->set_enabled(true);
    tween->reset_to_beginning();
    tween->play_forward();
}

// Without a HUD or panel the hint is dropped silently, but callers still advance their tutorial
// flags.
void open_step(bool onCanvas, std::string_view message, bool upArrow, int posNo, int clickToGo) {
    UIManager* hud = UIManager::_instance.get();
    if (!hud) return;
    TutorialPanel* panel = onCanvas ? hud->tutorialPanelCanvas.get() : hud->tutorialPanelBg.get();
    if (!panel) return;
    panel->game_object().set_active(true);
    panel->OpenPopupChina(message, upArrow, false, posNo, clickToGo);
}

}  // namespace

// The table is static because the returned span only points at it and must outlive the call.
std::span<const InvokeBinding> ChineseUtensils::invoke_table() const {
    static constexpr InvokeBinding table[] = {SK_INVOKABLE(ChineseUtensils, Deactivedustbin)};
    return table;
}

Vec3 ChineseUtensils::finger_world() const { return finger_at_depth_of(*this); }

// Home is wherever the object stands now; ReturnHome glides back to this point. Sprites are also
// gathered just once, so a child added later would not be raised by Lift.
void ChineseUtensils::start() {
    myType = isSoupContainer ? Orders::SOUP : Orders::NOODLES;
    myOriginalPos = game_object().position();
    myLocalScale = game_object().local_scale();
    collect_parts(game_object());
}

void ChineseUtensils::collect_parts(GameObject& o) {
    if (auto* s = o.get<SpriteRenderer>()) parts_.emplace_back(s);
    for (GameObject* child : o.children()) collect_parts(*child);
}

// The order changes by a relative amount, so the flag makes repeated calls harmless. Without it,
// two lifts would add 16 and one lowering would leave the utensil 8 too high.
void ChineseUtensils::Lift(bool up) {
    if (lifted_ == up) return;
    lifted_ = up;
    for (const Ref<SpriteRenderer>& s : parts_)
        if (s) s->order += up ? kLiftedOrders : -kLiftedOrders;
}

// Lowers the sprites, so that a utensil disabled while carried does not come back drawn over the
// plates. The food in it and its heating time are left as they are.
void ChineseUtensils::on_disable() {
    Lift(false);
    game_object().set_local_scale({1, 1, 1});
    reachedDestination = iAmSelected = startAnimating = false;
    set_active(mySelection, false);
}

void ChineseUtensils::update() {
    // A pot never gets past this test: it has no cooking time.
    const bool cooking = isPan && filled() && !isBurnt;
    set_active(cookingMark, cooking && heatingTimer <= perfectTimer);
    // The mark is set before this return, so a held pan keeps showing the right state while its
    // timer stands still.
    if (!cooking || isPicked) return;
    heatingTimer += engine().time().delta;
    // With the default times of 6 and 18 seconds, a timer of 6 is still cooking, 6.1 to 18 is
    // done, and anything above 18 burns.
    if (heatingTimer > perfectTimer && heatingTimer <= burningTimer) {
        if (tutorialOn && !tutorialPick) {
            tutorialPick = true;
            China_Manager* china = China_Manager::_instance.get();
            if (china && !china->noodlesPlatesMotion.empty() && china->noodlesPlatesMotion[0])
                china->noodlesPlatesMotion[0]->tutorialOn = true;
            open_step(false, "在盘子上敲击或拖拽面条。", false, 3, 0);
        }
        // The hidden picture doubles as the "not announced yet" flag: showing it makes this block
        // run once per filling, and Empty hides it again for the next.
        if (myReadyFood && !myReadyFood->game_object().active_self()) {
            restart(myAlpha);
            if (const std::string* done = pan_picture(kDone)) myReadyFood->set_picture(*done);
            show(myReadyFood, true);
            report_feel(game_object(), ItemEvent::Ready);
        }
    } else if (heatingTimer > burningTimer && !TutorialPanel::popupPanelActive) {
        // Under a popup the noodles wait; the timer runs on.
        isBurnt = true;
        if (myReadyFood) {
            if (const std::string* burnt = pan_picture(kBurnt)) myReadyFood->set_picture(*burnt);
            show(myReadyFood, true);
        }
        if (mySmoke) {
            mySmoke->game_object().set_active(true);
            mySmoke->play();
        }
        report_feel(game_object(), ItemEvent::Burnt);
    }
}

// ---- Touch -----------------------------------------------------------------------------------------

void ChineseUtensils::CarryBoxes(bool carried) {
    // The two sets of boxes swap: at home the whole utensil can be touched, while carried only the
    // tip meets targets, so the wide body does not pick a neighbouring plate.
    for (const Ref<BoxCollider>& box : fullCollider)
        if (box) box->set_enabled(!carried);
    if (tipCollider) tipCollider->set_enabled(carried);
}

void ChineseUtensils::on_touch_down() {
    China_Manager* china = China_Manager::_instance.get();
    // While a tutorial popup is up, a filled utensil cannot be picked before its guided step is
    // ready (`tutorialPick`). The guided pot is exempt, as it has no cooking to wait for.
    const bool guidedHold = TutorialPanel::popupPanelActive && !China_Manager::tutorialEnd && !tutorialPick &&
                            !(isSoupContainer && tutorialOn);
    if (!guidedHold && filled() && noodlesAdded && vegAdded) {
        startAnimating = false;
        scaleUp = isPicked = canMove = true;
        if (china) {
            china->AllClickedBoolsReset();
            // Lets a later tap on a plate or bowl find this utensil: that item's touch handler
            // sets `otherObject` here and calls UtensilReached. The manager's flags are reset
            // first, then the one for this kind is set below.
            china->clickedUtensilsDestinationFunction = this;
        }
        iAmSelected = true;
        if (china) {
            if (isSoupContainer) {
                china->clickedSoupContainer = true;
                if (tutorialOn && china->firstSoupBowl) china->firstSoupBowl->tutorialOn = true;
            } else {
                china->clickedPan = true;
            }
        }
        if (myImage && ladleVariations.size() > kLadleBurnt)
            myImage->set_picture(ladleVariations[isBurnt ? kLadleBurnt : kLadleFull]);
        CarryBoxes(true);
        // The finger takes it from wherever it is, even on its way home.
        stop_task("ReturnHome");
        Lift(true);
        myTouchPos = finger_world();
        report_feel(game_object(), ItemEvent::Picked);
        return;
    }
    if (TutorialPanel::popupPanelActive && China_Manager::tutorialEnd) return;
    if (filled()) return;
    // The touch is the destination of a selected ingredient.
    if (!china) return;
    // The ingredient tapped earlier, if there is one. It is accepted only when its kind is still
    // absent here: a pan that has vegetables refuses more of them but still takes noodles.
    ObjectMotion* item = china->clickedItemDestinationFunction.get();
    bool accepts = false;
    if (isPan)
        accepts = (china->clickedNoodlesVeg && !vegAdded) || (china->clickedNoodlesToCook && !noodlesAdded);
    else
        accepts = china->clickedSoupVeg && !vegAdded;
    if (accepts && item) {
        // Must be set before ObjectReached, because the item's arrival methods put the food into
        // whatever `utensil` points at.
        item->utensil = this;
        china->ObjectReached();
        china->AllClickedBoolsReset();
        report_feel(game_object(), ItemEvent::Changed);
    } else {
        set_active(isPan ? Pan_error : soup_error, true);
        report_feel(game_object(), ItemEvent::Refused);
    }
}

void ChineseUtensils::on_touch_drag() {
    set_active(Pan_error, false);
    set_active(soup_error, false);
    if (!canMove) return;
    const Vec3 p = finger_world();
    // Small finger movements leave the utensil in place, so a tap stays a tap. The distance is
    // measured from the touch point, not from the last frame.
    if ((p - myTouchPos).length() > kDragStartDistance) game_object().set_position(p);
}

void ChineseUtensils::LandUnderFinger() {
    // Forgets any target noted during the drag; only what lies under the finger at release counts.
    // A mere tap leaves at the next line with no target.
    reachedDestination = false;
    if (!carried_by_finger(*this, myTouchPos)) return;
    // Each candidate box is tried through on_overlap with a clean state, so a rejected one cannot
    // leave its object behind for the next.
    drop_under_finger(*this, [this](BoxCollider& c) {
        reachedDestination = false;
        otherObject.reset();
        on_overlap(c);
        return reachedDestination;
    });
}

void ChineseUtensils::on_touch_up() {
    set_active(Pan_error, false);
    set_active(soup_error, false);
    if (canMove) {
        // Has to run while `canMove` is still true, since on_overlap ignores a utensil that is not
        // carried.
        LandUnderFinger();
        startAnimating = true;
        if (reachedDestination) {
            // Serving comes before the move home, because MoveToPosition clears
            // `reachedDestination`.
            ClickedDestination();
            MoveToPosition(false);
        } else {
            // A tap that never left home is a selection, not a failed drop, so it gives no
            // refusal.
            if ((game_object().position() - myOriginalPos).length() > kDragStartDistance)
                report_feel(game_object(), ItemEvent::Refused);
            MoveToPosition(true);
        }
        canMove = isPicked = false;
    }
    CarryBoxes(false);
}

void ChineseUtensils::on_overlap(BoxCollider& other) {
    // Only a carried utensil looks for a destination; one at home touches its neighbours.
    if (!canMove || !filled()) return;
    GameObject& o = other.game_object();
    if (isSoupContainer && name_has(o.name, "soupBowl")) {
        otherObject = &o;
        const ObjectMotion* bowl = o.get<ObjectMotion>();
        // Only an empty bowl is a target. Over a full one `otherObject` is noted, but the
        // destination is not reached.
        if (bowl && bowl->mySoup && !bowl->mySoup->active_self()) {
            LevelSoundManager::play(&LevelSoundManager::bttn_click);
            reachedDestination = true;
        }
    } else if (isPan && !isBurnt && name_has(o.name, "plate")) {
        otherObject = &o;
        const ObjectMotion* plate = o.get<ObjectMotion>();
        if (plate && plate->myNoodles && !plate->myNoodles->active_self()) {
            LevelSoundManager::play(&LevelSoundManager::bttn_click);
            reachedDestination = true;
        }
    } else if (name_has(o.name, "dustbin") && China_Manager::tutorialEnd) {
        otherObject = &o;
        reachedDestination = true;
        PreviewDustbinCharge(DustbinPrice());
    }
}

void ChineseUtensils::on_overlap_end(BoxCollider& other) {
    GameObject& o = other.game_object();
    const bool myTarget = (isSoupContainer && name_has(o.name, "soupBowl")) || (isPan && !isBurnt && name_has(o.name, "plate"));
    if (myTarget) {
        // Boxes can overlap two bowls or plates at once; leaving one that is not the current
        // target must not cancel the current one.
        if (!otherObject || otherObject.get() == &o) {
            otherObject.reset();
            reachedDestination = false;
        }
    } else if (name_has(o.name, "dustbin") && China_Manager::tutorialEnd) {
        otherObject.reset();
        reachedDestination = false;
        EndDustbinPreview();
    }
}

void ChineseUtensils::MoveToPosition(bool showSelection) {
    game_object().set_local_euler({0, 0, 0});
    reachedDestination = false;
    // Let go, it glides home under the plates and bowls: a touch on a plate it passes (the one
    // it has just filled) takes the plate, not the pan.
    Lift(false);
    if (game_object().active_in_hierarchy()) start_task("ReturnHome", ReturnHome(showSelection));
}

Task ChineseUtensils::ReturnHome(bool showSelection) {
    GameObject& me = game_object();
    float d = (myOriginalPos - me.position()).length();
    while (d > 0.1f) {
        const float step = kReturnSpeed * engine().time().delta;
        // At 15 units a second and a 0.02 s frame the step is 0.3: from 3 units away that is a
        // tenth of the way, and from 0.2 away it lands exactly home instead of overshooting.
        me.set_position(step >= d ? myOriginalPos : lerp(me.position(), myOriginalPos, step / d));
        d = (myOriginalPos - me.position()).length();
        co_await next_frame();
    }
    // Serving or binning has cleared `iAmSelected` by now, so only a utensil still waiting for a
    // target gets the mark.
    if (iAmSelected && showSelection) set_active(mySelection, true);
    me.set_position(myOriginalPos);
    Lift(false);
}

// ---- Serving out -------------------------------------------------------------------------------------

void ChineseUtensils::Empty() {
    noOfServingsAvailable = 0;
    isBurnt = false;
    heatingTimer = 0;
    vegAdded = false;
    show(myFood, false);
    if (scaledImage) scaledImage->game_object().set_active(false);
    if (mySmoke) {
        mySmoke->stop();
        mySmoke->game_object().set_active(false);
    }
    if (myImage && !ladleVariations.empty()) myImage->set_picture(ladleVariations[kLadleEmpty]);
    if (isSoupContainer) {
        // The stock stays in the pot; only the vegetables and the soup go.
        if (myAlpha) myAlpha->game_object().set_active(false);
        China_Manager* china = China_Manager::_instance.get();
        if (myReadyFood && china && !china->soupContainerVariations.empty())
            myReadyFood->set_picture(china->soupContainerVariations[0]);
    } else {
        // Only a pan forgets its noodles. A pot's flag is left alone, and on_touch_down asks for
        // both ingredient flags from either kind.
        noodlesAdded = false;
        show(myReadyFood, false);
    }
}

void ChineseUtensils::ClickedDestination() {
    // A missing target falls through to FillBowl or FillPlate, which refuse it.
    if (otherObject && name_has(otherObject->name, "dustbin"))
        ThrowAway();
    else if (isSoupContainer)
        FillBowl();
    else
        FillPlate();
}

std::int32_t ChineseUtensils::DustbinPrice() const {
    const China_Manager* china = China_Manager::_instance.get();
    return !china ? 0 : isSoupContainer ? china->soupPrice : china->perfectNoodlesPrice;
}

void ChineseUtensils::ThrowAway() {
    China_Manager* china = China_Manager::_instance.get();
    // `otherObject` is used unchecked here: ClickedDestination calls this only after finding the
    // dustbin in it.
    if (china) glide_item(game_object(), otherObject->position());
    const std::int32_t price = DustbinPrice();
    Empty();
    if (china) (isSoupContainer ? china->clickedSoupContainer : china->clickedPan) = false;
    // Both a pan and a pot cost their price; the bin says so for either.
    ChargeForDustbin(*this, price);
    iAmSelected = startAnimating = false;
    otherObject.reset();
}

void ChineseUtensils::FillBowl() {
    ObjectMotion* bowl = otherObject ? otherObject->get<ObjectMotion>() : nullptr;
    // Everything is checked again because a tapped bowl arrives here without passing through
    // on_overlap.
    if (!bowl || !bowl->isSoupBowl || !bowl->game_object().active_in_hierarchy() || !bowl->mySoup ||
        bowl->mySoup->active_self() || !filled()) {
        report_feel(game_object(), ItemEvent::Refused);
        return;
    }
    set_active(bowl->mySoup, true);
    restart(bowl->soupScale);
    bowl->myType = Orders::SOUP;
    report_feel(bowl->game_object(), ItemEvent::Changed);
    LevelSoundManager::play(&LevelSoundManager::bttn_click);
    // A filling holds two servings: the first bowl leaves 1 and the pot stays filled, the second
    // leaves 0 and empties it.
    if (--noOfServingsAvailable <= 0) Empty();
    China_Manager* china = China_Manager::_instance.get();
    if (tutorialOn) {
        tutorialPick = false;
        if (china && china->firstSoupBowl) china->firstSoupBowl->tutorialOn = true;
        open_step(false, "给客户。", false, 6, 0);
        tutorialOn = false;
    }
    iAmSelected = startAnimating = false;
    if (china) china->clickedSoupContainer = false;
    otherObject.reset();
}

void ChineseUtensils::FillPlate() {
    ObjectMotion* plate = otherObject ? otherObject->get<ObjectMotion>() : nullptr;
    // A burnt pan serves nobody: only the dustbin takes it.
    if (isBurnt || !plate || !plate->isNoodlesPlate || !plate->game_object().active_in_hierarchy() ||
        !plate->myNoodles || plate->myNoodles->active_self() || !filled()) {
        report_feel(game_object(), ItemEvent::Refused);
        return;
    }
    China_Manager* china = China_Manager::_instance.get();
    if (tutorialOn) {
        tutorialPick = false;
        if (china && china->firstCustomer) china->firstCustomer->tutorialOn = true;
        plate->tutorialOn = true;
        open_step(false, "给客户。", false, 6, 0);
        tutorialOn = false;
    }
    set_active(plate->myNoodles, true);
    plate->myType = Orders::NOODLES;
    // Read before the serving is taken off, since Empty zeroes the timer. With the default 6
    // seconds, a pan served at 4 gives picture 0 and an imperfect plate, at 7 picture 1 and a
    // perfect one. The plate's flag later picks its price.
    const bool perfect = heatingTimer >= perfectTimer;
    plate->perfect = perfect;
    if (china && china->noodlesInPlateVariations.size() > 1)
        if (SpriteRenderer* noodles = plate->myNoodles->get<SpriteRenderer>())
            noodles->set_picture(china->noodlesInPlateVariations[perfect ? 1 : 0]);
    report_feel(plate->game_object(), ItemEvent::Changed);
    LevelSoundManager::play(&LevelSoundManager::bttn_click);
    if (--noOfServingsAvailable <= 0) Empty();
    if (china) china->clickedPan = false;
    iAmSelected = startAnimating = false;
    otherObject.reset();
}

void ChineseUtensils::Deactivedustbin() { HideDustbinPenalty(); }

}  // namespace sk
