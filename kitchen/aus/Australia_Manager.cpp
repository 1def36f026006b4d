/*
 * Runs the burger stand's counter: it opens as many places as the stored equipment levels allow,
 * puts out stock on touch and keeps track of what the player has picked. The set-up steps fix the
 * totals that bound the later refill and deselect loops, so they must run first. A refill drops
 * the current picks, fills the lowest free place, marks it taken and raises the filled count. On
 * guided days, one-shot flags let a single touch through before the guide is over and pass the
 * turn to the next step. The tap path sends the picked item to a target that the caller has set on
 * it beforehand.
 */
#include "kitchen/aus/Australia_Manager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "core/UIManager.h"
#include "core/progress/ScrambledCounter.h"
#include "fx/LevelSoundManager.h"
#include "kitchen/Availability.h"
#include "kitchen/CokeCrate.h"
#include "kitchen/StandKit.h"
#include "kitchen/MakeTikki.h"
#include "kitchen/ObjectMotion.h"
#include "kitchen/aus/Australia_Entry.h"
#include "kitchen/aus/Burger.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/sprite_renderer.h"
#include "specials/TutorialPanel.h"

namespace sk {

using namespace stand_kit;

namespace {

// This stand's entry (its days, scene, orders and guide), listed with the other stands' at program start.
[[maybe_unused]] const bool standListed = register_stand(aus_stand_entry());


// Shows one guide step; `posNo` is an index into kGuideAnchors. Without a HUD or panel nothing is
// shown, but the calling refill still moves its guide flags on. The panel is switched on before
// its popup is opened.
void open_step(std::string_view message, int posNo, bool australia) {
    UIManager* hud = UIManager::_instance.get();
    if (!hud || !hud->tutorialPanelBg) return;
    hud->tutorialPanelBg->game_object().set_active(true);
    if (australia)
        hud->tutorialPanelBg->OpenPopupAustralia(message, false, false, posNo, 0);
    else
        hud->tutorialPanelBg->OpenPopup(message, false, false, posNo, 0);
}

// The flag is taken by reference so that it and the glow ring change together; an item without a
// ring just loses its flag.
void clear_selection(bool& selected, const Ref<GameObject>& ring) {
    selected = false;
    set_active(ring, false);
}

}  // namespace

// The stocks and places are settled here before the player can refill anything: until the totals
// are set, the refills have no open places to search. RefreshUpgrade later repeats the four
// equipment steps.
void Australia_Manager::start() {
    engine().store().set_int("AusOpen", 1);
    clear_stand_tutorial_ends();
    if (LevelManager::levelNo == 31) set_active(starting_text, true);
    HideEarlyStocks();
    SetUpPlates();
    SetUpFries();
    SetUpCokes();
    SetUpGrills();
    SetUpDecorations();
    if (MenuManager::cupcakeNo <= 0 && cupCake) cupCake->game_object().set_active(false);
}

void Australia_Manager::on_enable() {
    ShowOwnedSpecialItems();
}

// This only hides and never shows, so it relies on the scene having the stocks visible. From day
// 34 on nothing is hidden.
void Australia_Manager::HideEarlyStocks() {
    // Level 31 sells plain burgers and coke, 32 adds fries, 33 tomato and onion, 34 cabbage.
    const int level = LevelManager::levelNo;
    if (level == 31 || level == 32) {
        set_active(tomatoAdd, false);
        set_active(onionAdd, false);
        set_active(cabbageAdd, false);
    }
    if (level == 31) set_active(friesAdd, false);
    // On day 33 the tomato and onion stay out and just the cabbage is still held back.
    if (level == 33) set_active(cabbageAdd, false);
}

// Levels 0, 1 and 2 open 2, 4 and 6 plates, cut to the shorter of the plate and bun lists because
// both are read with the same index.
void Australia_Manager::SetUpPlates() {
    const std::int32_t u = equipment_level(engine().store(), "AusPlateUpgrade");
    totalPlatesAvailable = capacity(2 * u + 2, std::min(burgerPlates.size(), burgerOnPlates.size()));
    for (std::int32_t i = 0; i < totalPlatesAvailable; ++i) {
        if (SpriteRenderer* plate = at(burgerPlates, i)) plate->color = kOpaque;
        // The first two plates have no lock, so the lock list starts at the third: plate 2 clears
        // lock 0, plate 5 clears lock 3.
        if (i >= 2)
            if (GameObject* lock = at(burgerPlateLocks, i - 2)) lock->set_active(false);
    }
}

// Levels 0, 1 and 2 open 2, 4 and 6 packs. Pack i belongs to place i, so the shorter list sets the
// limit.
void Australia_Manager::SetUpFries() {
    const std::int32_t f = equipment_level(engine().store(), "FriesUpgrade");
    totalFriesAvailable = capacity(2 * f + 2, std::min(friesPack.size(), friesPlaces.size()));
    // If the stand has no picture for this level, the fryer keeps the one it has.
    if (fryer && static_cast<std::size_t>(f) < fryerVariations.size())
        fryer->set_picture(fryerVariations[static_cast<std::size_t>(f)]);
    // The clusters add up: level 1 shows clusters 0 and 1, not just 1.
    for (std::int32_t i = 0; i <= f; ++i)
        if (GameObject* cluster = at(friesCluster, i)) cluster->set_active(true);
    RimUsableWells(friesPlaces, totalFriesAvailable);
}

// Cokes grow by three a level: 3, 6, then 9, if both lists are that long.
void Australia_Manager::SetUpCokes() {
    const std::int32_t u = equipment_level(engine().store(), "AusCokeUpgrade");
    totalCokesAvailable = capacity(3 * u + 3, std::min(cokeBottles.size(), cokePlaces.size()));
    RimUsableWells(cokePlaces, totalCokesAvailable);
}

// Sets the rim on as well as off, so calling it again after an upgrade lights the newly opened
// wells. With 4 usable of 6, wells 0 to 3 are rimmed and 4 and 5 are not.
void Australia_Manager::RimUsableWells(const std::vector<Ref<Availability>>& places, std::int32_t usable) {
    // Only the wells the day can fill are rimmed: the player sees at once how many there are.
    for (std::size_t k = 0; k < places.size(); ++k)
        if (Availability* place = places[k].get())
            if (auto* rim = place->game_object().get<SpriteRenderer>())
                rim->set_enabled(static_cast<std::int32_t>(k) < usable);
}

// Level g shows grills 0 to g and opens 2 * g + 2 patty places, two for each grill shown: level 1
// gives 2 grills and 4 places.
void Australia_Manager::SetUpGrills() {
    const std::int32_t g = equipment_level(engine().store(), "AusGrillsUpgrade");
    totalGrillsAvailable = capacity(2 * g + 2, std::min(grillTikkis.size(), grillPlaces.size()));
    for (std::int32_t j = 0; j <= g; ++j) {
        if (GameObject* grill = at(grills, j)) grill->set_active(true);
        // The first grill has no lock, so grill j clears lock j - 1.
        if (j >= 1)
            if (GameObject* lock = at(grillLocks, j - 1)) lock->set_active(false);
    }
}

void Australia_Manager::SetUpDecorations() {
    const PrefStore& store = engine().store();
    // The fallback names both end in 1, so a player who has chosen nothing gets level 1 for cover
    // and top. Only the last character is read, which limits design levels to one digit.
    const std::string cover = store.get_string("Aus_TableCover", "Aus/1");
    const std::string top = store.get_string("Aus_TableTop", "Aus/top-shed-1");
    if (UIManager* hud = UIManager::_instance.get()) {
        hud->_tabelcover = design_digit(cover);
        hud->_tabeltop = design_digit(top);
        hud->ForCoinAdd();
    }
    // The designs are shown even when there is no HUD to take their levels.
    ShowTableDesigns(cover, top);
}

// Reads the levels from the store again, so a purchase must be saved before this is called. The
// steps set totals rather than add to them, and leave the filled counts and taken places alone, so
// it can run mid-day with food on the counter.
void Australia_Manager::RefreshUpgrade() {
    SetUpPlates();
    SetUpFries();
    SetUpGrills();
    SetUpCokes();
}

// ---- Refills: one item per touch, into the lowest free place ---------------------------------

void Australia_Manager::AddBurgerBuns() {
    spdlog::debug("AddBurgerBuns");
    // Normally the guide must be over and no popup open; `clickfirstBun` lets the one guided touch
    // pass in spite of both.
    if (!clickfirstBun && (!tutorialEnd || TutorialPanel::popupPanelActive)) return;
    AllClickedBoolsReset();
    if (platesFilledCount < totalPlatesAvailable) {
        put_in_first_free(burgerPlates, burgerOnPlates, totalPlatesAvailable, platesFilledCount,
                          [&](SpriteRenderer& bun) {
                              bun.game_object().set_active(true);
                              // The bun objects are hidden and shown again rather than created, so
                              // the mark of the last burger served from this plate must be wiped.
                              if (Burger* burger = bun.game_object().get<Burger>()) burger->perfect = false;
                          });
    }
    if (clickfirstBun) {
        // Hands the guide on to AddMoreTikki, whose own check would otherwise refuse the touch
        // while the guide is running.
        clickFirstTikki = true;
        open_step("轻敲烤肉把它放到烤架上", 1, false);
    }
    // Cleared so that the guided pass works once; later touches need the guide to be over.
    clickfirstBun = false;
}

void Australia_Manager::AddMoreTikki() {
    spdlog::debug("AddMoreTikki");
    // The same gate as for the buns, opened here by the flag that the first bun sets.
    if (!clickFirstTikki && (!tutorialEnd || TutorialPanel::popupPanelActive)) return;
    AllClickedBoolsReset();
    // The patty starts in the first of these pictures, so a reused one does not show how it looked
    // when last cooked.
    put_on_grill(*this, burgerTikkiVariations);
    if (clickFirstTikki) {
        open_step("等烤肉烤好", 2, true);
        if (firstTikki) firstTikki->tutorialOn = true;
    }
    clickFirstTikki = false;
}

void Australia_Manager::AddCokeBottles() {
    spdlog::debug("AddCokeBottles");
    // Coke has no guided touch, so it stays shut until the guide has ended.
    if (!tutorialEnd || TutorialPanel::popupPanelActive) return;
    AllClickedBoolsReset();
    put_out_coke(*this);
}

void Australia_Manager::AddFries() {
    spdlog::debug("AddFries tutorialEnd={} popup={} clickFirstFryer={}", tutorialEnd, TutorialPanel::popupPanelActive,
                  clickFirstFryer);
    // On day 32 BeginGuidedStart sets `clickFirstFryer`, which lets the first fryer touch through
    // before the guide is over.
    if (!clickFirstFryer && (!tutorialEnd || TutorialPanel::popupPanelActive)) return;
    AllClickedBoolsReset();
    if (friesFilled < totalFriesAvailable) {
        put_in_first_free(friesPlaces, friesPack, totalFriesAvailable, friesFilled,
                          [&](SpriteRenderer& pack) { pack.game_object().set_active(true); });
    }
    if (clickFirstFryer) {
        open_step("把薯条轻敲或拖拽到顾客面前。.", 9, true);
        if (firstFries) firstFries->tutorialOn = true;
    }
    clickFirstFryer = false;
}

void Australia_Manager::OnClickDustbn() {
    spdlog::debug("OnClickDustbn");
    // The burger flag goes in as the bun pick, which has precedence: a picked bun is binned first,
    // and a patty is considered only without one, and then only if burnt.
    bin_picked(*this, clickedBurger);
}

// ---- Selections -------------------------------------------------------------------------------

void Australia_Manager::AllClickedBoolsReset() {
    spdlog::debug("AllClickedBoolsReset");
    // The clickedTikki, clickedHotDog and clickedItem destination references are not cleared here.
    // The flags say whether a pick still stands, so test the flag before using a reference, as
    // ServeByTap and bin_picked do.
    DeactivateTikkiSelection();
    DeactivateAllBottlesSelection();
    DeactivateAllFriesSelection();
    for (ObjectMotion* topping : {onion.get(), tomato.get(), cabbage.get()}) {
        if (!topping) continue;
        clear_selection(topping->iAmSelected, topping->mySelection);
        // A topping also gets its stored scale back, so that none keeps a changed size after the
        // pick is dropped.
        topping->game_object().set_local_scale(topping->myLocalScale);
    }
    if (cupCake) clear_selection(cupCake->iAmSelected, cupCake->mySelection);
    DeactivateBunSelection();
    clickedCoke = clickedCabbage = cickedFries = clickedBurger = clickedTikki = clickedTomato = clickedOnion = false;
}

void Australia_Manager::DeactivateTikkiSelection() {
    spdlog::debug("DeactivateTikkiSelection");
    for (std::int32_t i = 0; i < totalGrillsAvailable; ++i) {
        Availability* place = at(grillPlaces, i);
        SpriteRenderer* patty = at(grillTikkis, i);
        MakeTikki* tikki = patty ? patty->game_object().get<MakeTikki>() : nullptr;
        // A free place has no patty in use, so it is skipped. Place i and patty i belong together
        // by index.
        if (!place || place->available || !tikki) continue;
        clear_selection(tikki->iAmSelected, tikki->mySelection);
    }
}

void Australia_Manager::DeactivateAllBottlesSelection() {
    spdlog::debug("DeactivateAllBottlesSelection");
    for (std::int32_t i = 0; i < totalCokesAvailable; ++i) {
        SpriteRenderer* bottle = at(cokeBottles, i);
        ObjectMotion* coke = bottle ? bottle->game_object().get<ObjectMotion>() : nullptr;
        // Bottles are judged by being shown and selected, not by their place's free flag, so
        // `cokePlaces` is not read here.
        if (coke && coke->game_object().active_self() && coke->iAmSelected)
            clear_selection(coke->iAmSelected, coke->mySelection);
    }
}

void Australia_Manager::DeactivateAllFriesSelection() {
    spdlog::debug("DeactivateAllFriesSelection");
    for (std::int32_t i = 0; i < totalFriesAvailable; ++i) {
        SpriteRenderer* pack = at(friesPack, i);
        ObjectMotion* fries = pack ? pack->game_object().get<ObjectMotion>() : nullptr;
        if (fries && fries->game_object().active_self() && fries->iAmSelected)
            clear_selection(fries->iAmSelected, fries->mySelection);
    }
}

void Australia_Manager::DeactivateBunSelection() {
    spdlog::debug("DeactivateBunSelection");
    for (std::int32_t i = 0; i < totalPlatesAvailable; ++i) {
        SpriteRenderer* plate = at(burgerPlates, i);
        SpriteRenderer* bun = at(burgerOnPlates, i);
        // For buns the free flag sits on the plate's own object, where the grills keep theirs in a
        // separate list of places.
        const Availability* place = plate ? plate->game_object().get<Availability>() : nullptr;
        Burger* burger = bun ? bun->game_object().get<Burger>() : nullptr;
        if (!place || place->available || !burger) continue;
        clear_selection(burger->iAmSelected, burger->mySelection);
    }
}

// ---- The tap path -----------------------------------------------------------------------------

void Australia_Manager::TikkiReached() { send_picked(clickedTikkiDestinationFunction); }

// ClickedDestination takes no target, so the burger's `otherObject` must be set first: ServeByTap
// sets the customer, bin_picked the dustbin. With nothing picked this does nothing.
void Australia_Manager::HotDogReached() { send_picked(clickedHotDogDestinationFunction); }

// Serves both coke and fries, which share one reference; ServeByTap sets the item's `customer`
// before calling it.
void Australia_Manager::ObjectReached() { send_picked(clickedItemDestinationFunction); }

}  // namespace sk
