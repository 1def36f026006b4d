// The noodle stand's serving items: the raw noodles and the two vegetable bowls go into pans and
// pots; filled noodle plates and soup bowls go to customers. Each is an ObjectMotion with its kind
// flag; a plate or bowl touched while a pan or pot is picked is that utensil's destination.
#include <algorithm>
#include <string>

#include "core/CountAchievement.h"
#include "core/Customer.h"
#include "core/progress/Currency.h"
#include "core/UIManager.h"
#include "fx/LevelSoundManager.h"
#include "kitchen/Availability.h"
#include "kitchen/ItemFeel.h"
#include "kitchen/ObjectMotion.h"
#include "kitchen/StandKit.h"
#include "kitchen/china/China_Manager.h"
#include "kitchen/china/ChineseUtensils.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/sprite_renderer.h"
#include "platform/tween.h"
#include "specials/TutorialPanel.h"

namespace sk {

namespace {

constexpr float kNoodlesPatienceBack = 35;  // seconds, while other orders remain
constexpr std::int32_t kFirstNoodlesMilestoneCoins = 100;
constexpr Vec3 kHandsUp{0, 0.5f, 0};  // the customer's hands, above the middle of the body
enum PanPicture : std::size_t { kRawNoodles = 0, kVegetables = 2 };

using stand_kit::name_has;
using stand_kit::set_active;

void restart(const Ref<Tween>& tween) {
    if (!tween) return;
    tween->set_enabled(true);
    tween->reset_to_beginning();
    tween->play_forward();
}

void set_picture(SpriteRenderer* s, std::size_t i) {
    China_Manager* china = China_Manager::_instance.get();
    if (s && china && i < china->noodlesInPanVariations.size()) s->set_picture(china->noodlesInPanVariations[i]);
}

SpriteRenderer* renderer_of(const Ref<Tween>& tween) {
    return tween ? tween->game_object().get<SpriteRenderer>() : nullptr;
}

void open_step(bool onCanvas, std::string_view message, bool upArrow, int posNo, int clickToGo) {
    UIManager* hud = UIManager::_instance.get();
    if (!hud) return;
    TutorialPanel* shown = onCanvas ? hud->tutorialPanelCanvas.get() : hud->tutorialPanelBg.get();
    TutorialPanel* hidden = onCanvas ? hud->tutorialPanelBg.get() : hud->tutorialPanelCanvas.get();
    if (hidden) hidden->game_object().set_active(false);
    if (!shown) return;
    shown->game_object().set_active(true);
    shown->OpenPopupChina(message, upArrow, false, posNo, clickToGo);
}

// No pan is the guided step any more: the guided plate may be taken.
bool no_pan_guided(const China_Manager& china) {
    return std::none_of(china.panUtensil.begin(), china.panUtensil.end(),
                        [](const Ref<ChineseUtensils>& pan) { return pan && pan->tutorialOn; });
}

// A pan or pot that takes this ingredient now: empty, shown, and without it.
bool takes(const ChineseUtensils* u, bool noodles, bool veg) {
    if (!u || u->filled() || !u->game_object().active_in_hierarchy()) return false;
    return noodles ? !u->noodlesAdded : veg && !u->vegAdded;
}

}  // namespace

bool ObjectMotion::NoodleStandTouchDown() {
    China_Manager* china = China_Manager::_instance.get();
    if (!china) return true;
    auto make_pending = [&](bool China_Manager::*flag) {
        china->AllClickedBoolsReset();
        china->clickedItemDestinationFunction = this;
        china->*flag = true;
        iAmSelected = true;
    };
    auto halve_box = [&] {
        if (BoxCollider* box = collider()) box->size = {colliderSize.x / 2, colliderSize.y / 2};
    };
    if (isNoodlesToCook) {
        make_pending(&China_Manager::clickedNoodlesToCook);
    } else if (isNoodlesVeg) {
        make_pending(&China_Manager::clickedNoodlesVeg);
    } else if (isSoupVeg) {
        make_pending(&China_Manager::clickedSoupVeg);
    } else if (isNoodlesPlate) {
        if (china->clickedPan) {
            // A pan was picked first: this plate is where its noodles go (never from a burnt pan).
            ChineseUtensils* pan = china->clickedUtensilsDestinationFunction.get();
            if (pan && !pan->isBurnt) {
                pan->otherObject = &game_object();
                china->UtensilReached();
            } else {
                report_feel(game_object(), ItemEvent::Refused);
            }
            china->AllClickedBoolsReset();
        } else if (!China_Manager::tutorialEnd && !(tutorialOn && no_pan_guided(*china))) {
            canMove = false;
            return false;
        } else {
            halve_box();
            make_pending(&China_Manager::clickedNoodlePlate);
        }
    } else if (isSoupBowl) {
        if (china->clickedSoupContainer) {
            if (ChineseUtensils* pot = china->clickedUtensilsDestinationFunction.get()) {
                pot->otherObject = &game_object();
                china->UtensilReached();
            }
            china->AllClickedBoolsReset();
        } else {
            halve_box();
            make_pending(&China_Manager::clickSoupBowl);
        }
    }
    return true;
}

void ObjectMotion::NoodleStandOverlap(BoxCollider& other) {
    GameObject& o = other.game_object();
    if (isNoodlesToCook || isNoodlesVeg || isSoupVeg) {
        otherObject = &o;
        if (!name_has(o.name, isSoupVeg ? "pot" : "pan")) return;
        utensil = o.get<ChineseUtensils>();
        if (takes(utensil.get(), isNoodlesToCook, !isNoodlesToCook)) reachedDestination = true;
        return;
    }
    // A filled plate or bowl looks for a customer who ordered it.
    if (myType == Orders::NONE) return;
    if (name_has(o.name, "customer")) {
        otherObject = &o;
        customer = o.get<Customer>();
        if (customer && customer->holds(myType)) {
            reachedDestination = true;
        } else if (!reachedDestination) {
            otherObject.reset();
            customer.reset();
        }
    } else {
        // Over something else as well: the customer is forgotten; the release then serves nobody.
        otherObject.reset();
        customer.reset();
    }
}

// ---- Into the pans and pots ------------------------------------------------------------------------

void ObjectMotion::NoodlesToCookReachedDestination() {
    China_Manager* china = China_Manager::_instance.get();
    ChineseUtensils* pan = utensil.get();
    if (takes(pan, true, false)) {
        pan->noodlesAdded = true;
        if (pan->myFood) pan->myFood->game_object().set_active(true);
        if (pan->vegAdded) {
            // The second ingredient drops in over the first: the pan is full and starts cooking.
            pan->noOfServingsAvailable = 2;
            if (pan->scaledImage) pan->scaledImage->game_object().set_active(true);
            restart(pan->scaledImage);
            set_picture(renderer_of(pan->scaledImage), kRawNoodles);
        } else {
            if (tutorialOn) {
                if (china && china->noodlesVeg) china->noodlesVeg->tutorialOn = true;
                open_step(false, "将煮好的汤乘入碗中。", false, 1, 0);
                tutorialOn = false;
            }
            set_picture(pan->myFood.get(), kRawNoodles);
            restart(pan->myScale);
        }
        LevelSoundManager::play(&LevelSoundManager::bowl_click);
    } else {
        report_feel(game_object(), ItemEvent::Refused);
    }
    if (china) china->clickedNoodlesToCook = false;
}

void ObjectMotion::VegForNoodlesReachedDestination() {
    China_Manager* china = China_Manager::_instance.get();
    ChineseUtensils* pan = utensil.get();
    if (takes(pan, false, true)) {
        pan->vegAdded = true;
        if (pan->myFood) pan->myFood->game_object().set_active(true);
        if (pan->noodlesAdded) {
            if (tutorialOn) {
                // The pan the guided player filled is the one to wait for (with more pans bought,
                // it need not be the first).
                pan->tutorialOn = true;
                open_step(false, "等面条煮熟", false, 3, 0);
                tutorialOn = false;
            }
            if (pan->scaledImage) pan->scaledImage->game_object().set_active(true);
            restart(pan->scaledImage);
            set_picture(renderer_of(pan->scaledImage), kVegetables);
            pan->noOfServingsAvailable = 2;
        } else {
            restart(pan->myScale);
            set_picture(pan->myFood.get(), kVegetables);
        }
        LevelSoundManager::play(&LevelSoundManager::bowl_click);
    } else {
        report_feel(game_object(), ItemEvent::Refused);
    }
    if (china) china->clickedNoodlesVeg = false;
}

void ObjectMotion::VegForSoupReachedDestination() {
    China_Manager* china = China_Manager::_instance.get();
    ChineseUtensils* pot = utensil.get();
    if (takes(pot, false, true)) {
        pot->vegAdded = true;
        if (pot->myFood) pot->myFood->game_object().set_active(true);
        pot->noOfServingsAvailable = 2;
        if (pot->myAlpha) pot->myAlpha->game_object().set_active(true);
        restart(pot->myAlpha);
        report_feel(pot->game_object(), ItemEvent::Ready);
        LevelSoundManager::play(&LevelSoundManager::bowl_click);
        if (tutorialOn) {
            pot->tutorialOn = true;
            open_step(false, "轻敲或拖拽这个到汤碗里。", false, 5, 0);
            tutorialOn = false;
        }
    } else {
        report_feel(game_object(), ItemEvent::Refused);
    }
    if (china) china->clickedSoupVeg = false;
}

// ---- To the customers --------------------------------------------------------------------------------

void ObjectMotion::NoodlesPlateReachedDestination() {
    China_Manager* china = China_Manager::_instance.get();
    // A customer who has left, or who did not order noodles, takes nothing: the plate goes home.
    if (!customer || !customer->orderPlaced || myType == Orders::NONE || !customer->holds(myType)) {
        report_feel(game_object(), ItemEvent::Refused);
        MoveToPosition(true);
        return;
    }
    glide_item(game_object(), customer->game_object().position() + kHandsUp);
    LevelSoundManager::play(&LevelSoundManager::customerEat, customer->game_object());
    {
        // Reaching the first noodles achievement also pays a bonus straight into the savings;
        // the mark and the bonus reach the file together.
        PrefStore& store = engine().store();
        PrefBatch served(store);
        if (CountAchievement(engine(), Statistic::Noodles) & 0b1)
            add_totalscore(store, kFirstNoodlesMilestoneCoins, engine().random());
    }
    if (china && china->platesFilledCount > 0) --china->platesFilledCount;
    if (myParentHolder) myParentHolder->available = true;

    customer->Serve({.kind = myType,
                     .patienceBack = kNoodlesPatienceBack,
                     .price = !china ? 0 : perfect ? china->perfectNoodlesPrice : china->lessBakedNoodlesPrice,
                     .itemPerfect = perfect,
                     .clearsEatableKind = true});
    if (tutorialOn) {
        tutorialOn = false;
        if (china && china->firstCustomer) china->firstCustomer->tutorialOn = true;
        open_step(false, "把烧焦的面条放在垃圾桶里!", false, 11, 1);
    }
    set_active(myNoodles, false);
    if (china) china->clickedNoodlePlate = false;
    game_object().set_position(myOriginalPos);
    game_object().set_active(false);
}

void ObjectMotion::SoupBowlReachedDestination() {
    China_Manager* china = China_Manager::_instance.get();
    if (!customer || !customer->orderPlaced || myType == Orders::NONE || !customer->holds(myType)) {
        report_feel(game_object(), ItemEvent::Refused);
        MoveToPosition(true);
        return;
    }
    glide_item(game_object(), customer->game_object().position() + kHandsUp);
    LevelSoundManager::play(&LevelSoundManager::drink, customer->game_object());
    if (china && china->bowlsFilled > 0) --china->bowlsFilled;
    if (myParentHolder) myParentHolder->available = true;

    customer->Serve({.kind = myType,
                     .patienceBack = kNoodlesPatienceBack,
                     .price = china ? china->soupPrice : 0,
                     .perfectIfShouldBe = true});
    if (tutorialOn) {
        tutorialOn = false;
        open_step(true, "一份汤可以装满两个汤碗!", true, 16, 1);
    }
    set_active(mySoup, false);
    if (china) china->clickSoupBowl = false;
    game_object().set_position(myOriginalPos);
    game_object().set_active(false);
}

}  // namespace sk
