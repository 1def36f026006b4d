/*
 * Sets up the noodle stand and tracks what the player has picked. Stored equipment levels become
 * capacities, which bound the loops that open places, fill them and clear selections. A touch on a
 * stack clears the current picks and then puts out one plate or bowl if there is room. On the tap
 * path, flags tell which kind of item is picked and a separate reference tells which one; both are
 * needed before it is sent off.
 */
#include "kitchen/china/China_Manager.h"

#include <algorithm>

#include "core/UIManager.h"
#include "core/progress/ScrambledCounter.h"
#include "fx/LevelSoundManager.h"
#include "kitchen/Availability.h"
#include "kitchen/StandKit.h"
#include "kitchen/ObjectMotion.h"
#include "kitchen/china/China_Entry.h"
#include "kitchen/china/ChineseUtensils.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/sprite_renderer.h"
#include "specials/TutorialPanel.h"

namespace sk {

using namespace stand_kit;

namespace {

// This stand's entry (its days, scene, orders and guide), listed with the other stands' at program start.
[[maybe_unused]] const bool standListed = register_stand(china_stand_entry());

constexpr int kFirstSoupLevel = 13;

// Does nothing without a HUD or tutorial panel, so callers can go on without checking. The panel
// is switched on before its popup is opened.
void open_step(std::string_view message, int posNo) {
    UIManager* hud = UIManager::_instance.get();
    if (!hud || !hud->tutorialPanelBg) return;
    hud->tutorialPanelBg->game_object().set_active(true);
    hud->tutorialPanelBg->OpenPopupChina(message, false, false, posNo, 0);
}

void unselect(ObjectMotion* item) {
    if (!item) return;
    item->iAmSelected = false;
    set_active(item->mySelection, false);
}

}  // namespace

// Read from the current level at each call, so it holds both at start and when capacities are
// refreshed.
bool China_Manager::SoupSold() const { return LevelManager::levelNo >= kFirstSoupLevel; }

// On days before soup is sold the soup ingredients and the bowl stack are hidden, so no soup can
// be started from them.
void China_Manager::start() {
    clear_stand_tutorial_ends();
    engine().store().set_int("ChinaOpen", 1);
    if (!SoupSold()) {
        if (soupVeg) soupVeg->game_object().set_active(false);
        if (bowlAdd) bowlAdd->game_object().set_active(false);
    }
    SetUpCapacities();
    SetUpDecorations();
    if (MenuManager::cupcakeNo <= 0 && cupCake) cupCake->game_object().set_active(false);
    if (UIManager* hud = UIManager::_instance.get()) hud->ForCoinAdd();
}

void China_Manager::on_enable() {
    if (LevelManager::levelNo == 11) set_active(starting_text, true);
    ShowOwnedSpecialItems();
}

// Turns stored levels into usable counts: plate level 0 asks for 2 places and level 1 for 4, while
// pans go from 1 to 2. The shorter of the paired lists is the limit, so an index is valid in both.
// It also runs after an upgrade during the day, so it only opens things and leaves the filled
// counts alone.
void China_Manager::SetUpCapacities() {
    const PrefStore& store = engine().store();
    totalPlatesAvailable =
        capacity(2 * equipment_level(store, "ChinaPlateUpgrade") + 2, std::min(noodlePlates.size(), noodlePlaces.size()));
    totalBowlsAvailable =
        capacity(2 * equipment_level(store, "ChinaBowlsUpgrade") + 2, std::min(bowlImages.size(), bowlPlaces.size()));
    pansUpgrade = capacity(equipment_level(store, "ChinaPansUpgrade") + 1, std::min(pans.size(), panUtensil.size()));
    soupContainerUpgrade = capacity(equipment_level(store, "ChinaSoupContainerUpgrade") + 1,
                                    std::min(soupContainer.size(), soupUtensils.size()));
    for (std::int32_t i = 0; i < totalPlatesAvailable; ++i) {
        if (SpriteRenderer* plate = at(noodlePlates, i)) plate->color = kOpaque;
        // The first two places have no lock, and i - 2 is negative for them. With 4 places, i = 2
        // and 3 remove locks 0 and 1.
        if (GameObject* lock = at(noodlePlatesLock, i - 2)) lock->set_active(false);
    }
    // Bowl places show their locks the same way, so a player sees what the bowl upgrade buys.
    for (std::int32_t i = 0; i < totalBowlsAvailable; ++i)
        if (GameObject* lock = at(bowlsLock, i - 2)) lock->set_active(false);
    for (std::int32_t i = 0; i < pansUpgrade; ++i) {
        if (GameObject* pan = at(pans, i)) pan->set_active(true);
        // Only the first pan comes without a lock, hence the offset of 1: opening pan 1 removes
        // lock 0.
        if (GameObject* lock = at(pansLock, i - 1)) lock->set_active(false);
    }
    // The pot capacity is worked out on every day, but pots and their locks change only once soup
    // is sold.
    if (SoupSold())
        for (std::int32_t i = 0; i < soupContainerUpgrade; ++i) {
            if (GameObject* pot = at(soupContainer, i)) pot->set_active(true);
            if (GameObject* lock = at(soupContainerLock, i - 1)) lock->set_active(false);
        }
}

void China_Manager::SetUpDecorations() {
    const PrefStore& store = engine().store();
    const std::string cover = store.get_string("China_TableCover");
    const std::string top = store.get_string("China_TableTop");
    if (UIManager* hud = UIManager::_instance.get()) {
        hud->_tabelcover = design_digit(cover);
        hud->_tabeltop = design_digit(top);
    }
    // Each slot shows its own design: the cover the cover's, the top the top's.
    ShowTableDesigns(cover, top);
}

void China_Manager::RefreshUpgrade() { SetUpCapacities(); }

// ---- Plates and bowls: one per touch, into the lowest free place ---------------------------------

void China_Manager::AddMorePlates() {
    // A guided touch passes even though the tutorial has not ended; any other touch needs the
    // tutorial over and no popup open.
    if (!clickPlateTut && (!tutorialEnd || TutorialPanel::popupPanelActive)) return;
    // Picks are dropped even when all places are full and no plate comes out.
    AllClickedBoolsReset();
    if (platesFilledCount < totalPlatesAvailable) {
        put_in_first_free(noodlePlaces, noodlePlates, totalPlatesAvailable, platesFilledCount,
                          [&](SpriteRenderer& plate) {
                              LevelSoundManager::play(&LevelSoundManager::bowl_click);
                              plate.color = kOpaque;
                              plate.game_object().set_active(true);
                          });
    }
    // Moves the guide on to the noodles, the next thing to touch. This happens whether or not a
    // plate was put out.
    if (clickPlateTut) {
        if (noodles) noodles->tutorialOn = true;
        open_step("点击或拖动面条到锅里。", 0);
    }
    // Cleared so that later touches obey the normal gate and do not reopen the step.
    clickPlateTut = false;
}

// Follows the same steps as AddMorePlates, with the guide leading on to the soup ingredients.
void China_Manager::AddBowls() {
    if (!clickBowlTut && (!tutorialEnd || TutorialPanel::popupPanelActive)) return;
    AllClickedBoolsReset();
    if (bowlsFilled < totalBowlsAvailable) {
        put_in_first_free(bowlPlaces, bowlImages, totalBowlsAvailable, bowlsFilled, [&](SpriteRenderer& bowl) {
            LevelSoundManager::play(&LevelSoundManager::bowl_click);
            bowl.color = kOpaque;
            bowl.game_object().set_active(true);
        });
    }
    if (clickBowlTut) {
        if (soupVeg) soupVeg->tutorialOn = true;
        open_step("将原料敲入汤锅。", 4);
    }
    clickBowlTut = false;
}

void China_Manager::OnClickDustbn() {
    if (!tutorialEnd) return;
    // Only a picked pan or pot is emptied this way; a picked plate or bowl is merely deselected.
    if ((clickedSoupContainer || clickedPan) && clickedUtensilsDestinationFunction) {
        // The target has to be set before the utensil is sent, and the reset comes last because it
        // clears the flags tested above.
        clickedUtensilsDestinationFunction->otherObject = dustbin;
        UtensilReached();
    }
    AllClickedBoolsReset();
}

// ---- Selections ----------------------------------------------------------------------------------

void China_Manager::DeactivatePanSelection() {
    // Covers the opened pans only; locked ones cannot have been picked.
    for (std::int32_t i = 0; i < pansUpgrade; ++i)
        if (ChineseUtensils* pan = at(panUtensil, i)) {
            pan->iAmSelected = pan->startAnimating = false;
            set_active(pan->mySelection, false);
        }
}

void China_Manager::DeactivateSoupContainerSelection() {
    for (std::int32_t i = 0; i < soupContainerUpgrade; ++i)
        if (ChineseUtensils* pot = at(soupUtensils, i)) {
            pot->iAmSelected = pot->startAnimating = false;
            set_active(pot->mySelection, false);
        }
}

void China_Manager::DeactivatePlateSelection() {
    for (std::int32_t i = 0; i < totalPlatesAvailable; ++i) {
        const Availability* place = at(noodlePlaces, i);
        ObjectMotion* plate = at(noodlesPlatesMotion, i);
        // A free place has no plate out, so it is skipped. This relies on places and plates
        // sharing the same index.
        if (!place || place->available || !plate) continue;
        unselect(plate);
        plate->game_object().set_local_scale(plate->myLocalScale);
    }
}

void China_Manager::DeactivateBowlsSelection() {
    for (std::int32_t i = 0; i < totalBowlsAvailable; ++i) {
        SpriteRenderer* image = at(bowlImages, i);
        ObjectMotion* bowl = image ? image->game_object().get<ObjectMotion>() : nullptr;
        if (!bowl || !bowl->game_object().active_self() || !bowl->iAmSelected) continue;
        unselect(bowl);
    }
}

// Clears highlights and flags but leaves the two destination references as they are. An old
// reference is therefore no sign of a pick: ServeByTap and OnClickDustbn test the flags first.
void China_Manager::AllClickedBoolsReset() {
    DeactivateBowlsSelection();
    DeactivatePanSelection();
    DeactivateSoupContainerSelection();
    DeactivatePlateSelection();
    // The cupcake and the ingredient stocks belong to none of the lists swept above.
    for (ObjectMotion* item : {cupCake.get(), noodles.get(), noodlesVeg.get(), soupVeg.get()}) unselect(item);
    clickedNoodlePlate = clickedSoupContainer = clickSoupBowl = false;
    clickedNoodlesToCook = clickedNoodlesVeg = clickedSoupVeg = clickedPan = false;
}

// ---- The tap path --------------------------------------------------------------------------------

void China_Manager::ObjectReached() { send_picked(clickedItemDestinationFunction); }

// The caller sets the utensil's target beforehand, as OnClickDustbn does with the dustbin.
void China_Manager::UtensilReached() { send_picked(clickedUtensilsDestinationFunction); }

}  // namespace sk
