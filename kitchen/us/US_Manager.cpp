/*
 * Prepares the US stand for a day and handles the touches that refill it. Setup turns stored
 * upgrade levels into numbers of usable plates, coke places and grill places, and the refill and
 * deselect code works within those totals. On the first day the bun touch unlocks the sausage
 * touch through one-time flags; otherwise refills wait for tutorialEnd and for popups to close. A
 * pick is held as a clicked flag plus a reference to the item, which the Reached methods send on
 * its way.
 */
#include "kitchen/us/US_Manager.h"

#include <algorithm>

#include "core/UIManager.h"
#include "core/progress/ScrambledCounter.h"
#include "fx/LevelSoundManager.h"
#include "kitchen/Availability.h"
#include "kitchen/CokeCrate.h"
#include "kitchen/StandKit.h"
#include "kitchen/MakeTikki.h"
#include "kitchen/ObjectMotion.h"
#include "kitchen/us/HotDog.h"
#include "kitchen/us/US_Entry.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/sprite_renderer.h"
#include "specials/TutorialPanel.h"

namespace sk {

using namespace stand_kit;

namespace {

// This stand's entry (its days, scene, orders and guide), listed with the other stands' at program start.
[[maybe_unused]] const bool standListed = register_stand(us_stand_entry());


// posNo is an index into the guide anchors of US_Entry.cpp: 1 is posTikkiStack and 2 is posTikki.
// Without a HUD or panel no popup opens, but the callers still move their flags on.
void open_step(std::string_view message, int posNo) {
    UIManager* hud = UIManager::_instance.get();
    if (!hud || !hud->tutorialPanelBg) return;
    hud->tutorialPanelBg->game_object().set_active(true);
    hud->tutorialPanelBg->OpenPopup(message, false, false, posNo, 0);
}

}  // namespace

void US_Manager::start() {
    // The flag is static and would otherwise carry over from the previous day.
    tutorialEnd = false;
    if (LevelManager::levelNo == 1) {
        set_active(starting_text, true);
        // What is put away matches the orders of the day: plain hot dogs on day 1, no coke on day
        // 2. This comes before SetUpCokes, which checks whether cokeAdd is active.
        put_away(cokeAdd);
        put_away(yellowSauceAdd);
        put_away(redSauceAdd);
    } else if (LevelManager::levelNo == 2) {
        put_away(cokeAdd);
    }
    SetUpPlates();
    SetUpCokes();
    SetUpGrills();
    SetUpDecorations();
    if (MenuManager::cupcakeNo <= 0 && cupCake) cupCake->game_object().set_active(false);
}

void US_Manager::on_enable() {
    if (LevelManager::levelNo == 1) set_active(starting_text, true);
    ShowOwnedSpecialItems();
}

// Level 0 asks for 2 plates and level 1 for 4, limited by the plates in the scene. The first two
// have no lock, so plate 2 opens lock 0 and plate 3 opens lock 1.
void US_Manager::SetUpPlates() {
    const std::int32_t u = equipment_level(engine().store(), "PlateUpgrade");
    totalPlatesAvailable = capacity(2 * u + 2, hotdogPlates.size());
    for (std::int32_t i = 0; i < totalPlatesAvailable; ++i) {
        if (SpriteRenderer* plate = at(hotdogPlates, static_cast<std::size_t>(i))) plate->color = kOpaque;
        if (i >= 2)
            if (GameObject* lock = at(hotdogPlateLocks, static_cast<std::size_t>(i - 2))) lock->set_active(false);
    }
}

void US_Manager::SetUpCokes() {
    const std::int32_t u = equipment_level(engine().store(), "USCokeUpgrade");
    // Level 0 asks for 3 places and level 1 for 6. The shorter of the two lists is the limit
    // because a bottle and its place share an index.
    totalCokesAvailable = capacity(3 * u + 3, std::min(cokeBottles.size(), cokePlaces.size()));
    // Only the wells the day can fill are rimmed: none on a day that sells no coke (no crate).
    const bool sellsCoke = cokeAdd && cokeAdd->game_object().active_self();
    for (std::size_t k = 0; k < cokePlaces.size(); ++k)
        if (Availability* place = cokePlaces[k].get())
            if (auto* rim = place->game_object().get<SpriteRenderer>())
                rim->set_enabled(sellsCoke && static_cast<std::int32_t>(k) < totalCokesAvailable);
}

// Each level adds two sausage places but one grill. At level 1 that asks for 4 places, shows
// grills 0 and 1 and hides lock 0.
void US_Manager::SetUpGrills() {
    const std::int32_t g = equipment_level(engine().store(), "GrillsUpgrade");
    totalGrillsAvailable = capacity(2 * g + 2, std::min(grillTikkis.size(), grillPlaces.size()));
    for (std::int32_t j = 0; j <= g; ++j) {
        const auto k = static_cast<std::size_t>(j);
        if (GameObject* grill = at(grills, k)) grill->set_active(true);
        if (j >= 1)
            if (GameObject* lock = at(grillLocks, k - 1)) lock->set_active(false);
    }
}

void US_Manager::SetUpDecorations() {
    const PrefStore& store = engine().store();
    const std::string cover = store.get_string("US_TableCover");
    const std::string top = store.get_string("US_TableTop");
    // The decoration level is the last character of the chosen design's name.
    if (!cover.empty() && cover.back() >= '0' && cover.back() <= '9') {
        // A name ending in 3 sets _tabelcover to 3. An empty name or one without a final digit
        // leaves the HUD value as it was, though the designs are still shown below. The value is
        // set before ForCoinAdd is called.
        if (UIManager* hud = UIManager::_instance.get()) {
            hud->_tabelcover = cover.back() - '0';
            hud->ForCoinAdd();
        }
    }
    ShowTableDesigns(cover, top);
}

// Reads the stored levels again after an upgrade. Running start instead would also clear
// tutorialEnd and block the refills.
void US_Manager::RefreshUpgrade() {
    SetUpPlates();
    SetUpGrills();
    SetUpCokes();
}

// ---- Refills: one item per touch, into the lowest free place ---------------------------------

void US_Manager::AddHotDogBuns() {
    // clickfirstBun, set by BeginGuidedStart on day 1, lets the guided touch through while the
    // tutorial is still running.
    if (!clickfirstBun && (!tutorialEnd || TutorialPanel::popupPanelActive)) return;
    AllClickedBoolsReset();
    if (platesFilledCount < totalPlatesAvailable) {
        put_in_first_free(hotdogPlates, hotdogOnPlates, totalPlatesAvailable, platesFilledCount,
                          [&](SpriteRenderer& bun) {
                              // Bun objects are reused, so the picture and `perfect` left from the
                              // last serving are reset here.
                              if (!hotDogVariations.empty()) bun.set_picture(hotDogVariations[0]);
                              bun.game_object().set_active(true);
                              if (HotDog* hotDog = bun.game_object().get<HotDog>()) hotDog->perfect = false;
                          });
    }
    if (clickfirstBun) {
        // Opens the way for the next guided touch: AddMoreTikki would otherwise refuse it, as
        // tutorialEnd is still false.
        clickFirstTikki = true;
        open_step("把香肠敲碎放到烤架上", 1);
    }
    clickfirstBun = false;
}

void US_Manager::AddMoreTikki() {
    if (!clickFirstTikki && (!tutorialEnd || TutorialPanel::popupPanelActive)) return;
    AllClickedBoolsReset();
    put_on_grill(*this, hotDogTikkiVariations);
    // The sausage marked here carries the guide on. Clearing clickFirstTikki afterwards makes
    // later touches obey the normal rule.
    if (clickFirstTikki) {
        open_step("等待香肠烘烤", 2);
        if (firstTikki) firstTikki->tutorialOn = true;
    }
    clickFirstTikki = false;
}

// Has no guided exception, unlike buns and sausages: coke stays closed until the tutorial ends.
void US_Manager::AddCokeBottles() {
    if (!tutorialEnd || TutorialPanel::popupPanelActive) return;
    AllClickedBoolsReset();
    put_out_coke(*this);
}

void US_Manager::OnClickDustbn() { bin_picked(*this, clickedHotDog); }

// ---- Selections -------------------------------------------------------------------------------

void US_Manager::AllClickedBoolsReset() {
    DeactivateTikkiSelection();
    DeactivateAllBottlesSelection();
    DeactivateBunSelection();
    clickedCoke = clickedHotDog = clickedTikki = clickedRedSauce = clickedYellowSauce = false;
}

void US_Manager::DeactivateTikkiSelection() {
    for (std::int32_t i = 0; i < totalGrillsAvailable; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Availability* place = at(grillPlaces, k);
        SpriteRenderer* sausage = at(grillTikkis, k);
        MakeTikki* tikki = sausage ? sausage->game_object().get<MakeTikki>() : nullptr;
        // Free places are skipped; sausages on occupied ones go back to unit scale.
        if (!place || place->available || !tikki) continue;
        tikki->iAmSelected = false;
        set_active(tikki->mySelection, false);
        tikki->game_object().set_local_scale({1, 1, 1});
    }
}

void US_Manager::DeactivateAllBottlesSelection() {
    for (std::int32_t i = 0; i < totalCokesAvailable; ++i) {
        SpriteRenderer* bottle = at(cokeBottles, static_cast<std::size_t>(i));
        ObjectMotion* coke = bottle ? bottle->game_object().get<ObjectMotion>() : nullptr;
        // Cokes are reset only if active and selected, and return to unit scale. The sauces below
        // are reset regardless, to their own saved scale.
        if (!coke || !coke->game_object().active_self() || !coke->iAmSelected) continue;
        coke->iAmSelected = false;
        set_active(coke->mySelection, false);
        coke->game_object().set_local_scale({1, 1, 1});
    }
    for (ObjectMotion* sauce : {redSauce.get(), yellowSauce.get()}) {
        if (!sauce) continue;
        sauce->iAmSelected = false;
        sauce->game_object().set_local_scale(sauce->myLocalScale);
        set_active(sauce->mySelection, false);
    }
    // The cupcake loses its mark, but its scale is not changed here.
    if (cupCake) {
        cupCake->iAmSelected = false;
        set_active(cupCake->mySelection, false);
    }
}

void US_Manager::DeactivateBunSelection() {
    for (std::int32_t i = 0; i < totalPlatesAvailable; ++i) {
        const auto k = static_cast<std::size_t>(i);
        SpriteRenderer* plate = at(hotdogPlates, k);
        SpriteRenderer* bun = at(hotdogOnPlates, k);
        // This Availability belongs to the plate. The bun has its own, which tells whether it
        // holds a sausage. Plate and bun are paired by index.
        const Availability* place = plate ? plate->game_object().get<Availability>() : nullptr;
        HotDog* hotDog = bun ? bun->game_object().get<HotDog>() : nullptr;
        if (!place || place->available || !hotDog) continue;
        hotDog->iAmSelected = false;
        set_active(hotDog->mySelection, false);
        hotDog->game_object().set_local_scale(hotDog->myLocalScale);
    }
}

// ---- The tap path -----------------------------------------------------------------------------

void US_Manager::TikkiReached() { send_picked(clickedTikkiDestinationFunction); }

// ServeByTap sets the bun's customer and otherObject before calling this, and ClickedDestination
// relies on them.
void US_Manager::HotDogReached() { send_picked(clickedHotDogDestinationFunction); }

// Serves both cokes and sauces, so the caller first sets the item's target: `customer` for a coke,
// availableHotDog for a sauce.
void US_Manager::ObjectReached() { send_picked(clickedItemDestinationFunction); }

}  // namespace sk
