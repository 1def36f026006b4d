/*
 * Runs the Italy stand's counter: it sizes the plates, ovens and coke places from stored equipment
 * levels, puts out bases and bottles, and routes a picked pizza to the oven, plate or dustbin
 * touched next. A pick is a clicked flag plus a reference to the picked object, and the touch on a
 * destination writes the target into that object before sending it off. AllClickedBoolsReset ends
 * nearly every touch, so a pick lasts for one further touch. Each place has an Availability flag,
 * and the filled counts must move together with those flags. Most touches are ignored until
 * tutorialEnd is set, apart from the guided steps.
 */
#include "kitchen/italy/Italy_Manager.h"

#include <algorithm>

#include "core/UIManager.h"
#include "core/progress/ScrambledCounter.h"
#include "fx/LevelSoundManager.h"
#include "kitchen/Availability.h"
#include "kitchen/CokeCrate.h"
#include "kitchen/StandKit.h"
#include "kitchen/ObjectMotion.h"
#include "kitchen/italy/Italy_Entry.h"
#include "kitchen/italy/Pizza.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/sprite_renderer.h"
#include "specials/TutorialPanel.h"

namespace sk {

using namespace stand_kit;

namespace {

// This stand's entry (its days, scene, orders and guide), listed with the other stands' at program start.
[[maybe_unused]] const bool standListed = register_stand(italy_stand_entry());

// Used when the store holds no chosen design; SetUpDecorations also falls back to them when the
// stored text is empty.
constexpr std::string_view kFirstCover = "Italy/1";
constexpr std::string_view kFirstTop = "Italy/top-strip-1";

// Null is accepted because AllClickedBoolsReset passes its four stock items without checking them.
void deselect(ObjectMotion* item) {
    if (!item) return;
    item->iAmSelected = false;
    set_active(item->mySelection, false);
}

// A pizza also has its animation flag cleared, so a deselected one does not go on animating.
void deselect(Pizza* pizza) {
    if (!pizza) return;
    pizza->iAmSelected = false;
    pizza->startAnimating = false;
    set_active(pizza->mySelection, false);
}

}  // namespace

void Italy_Manager::start() {
    engine().store().set_int("ItalyOpen", 1);
    clear_stand_tutorial_ends();
    const int level = LevelManager::levelNo;
    // What is put away follows what the customers of that day can order: on day 21 only the
    // vegetable pizza, on day 22 the meat pizza too, and coke from day 23.
    if (level == 21) {
        put_away(cokeAdd);
        put_away(nonVegAdd);
        set_active(nonvegflag, false);
    } else if (level == 22) {
        put_away(cokeAdd);
    }
    // The days that sell no coke have no coke corner at all: no empty places, no padlocks.
    if (level == 21 || level == 22) {
        for (const Ref<Availability>& place : cokePlaces)
            if (place) place->game_object().set_active(false);
        for (const Ref<GameObject>& lock : cokePlaceLocks) set_active(lock, false);
    }
    // SetUpCokes has to run before SetUpFridge, which copies totalCokesAvailable into the fridge
    // count when there is no fridge.
    SetUpPlates();
    SetUpCokes();
    SetUpOvens();
    SetUpDecorations();
    if (MenuManager::cupcakeNo <= 0 && cupCake) cupCake->game_object().set_active(false);
    if (UIManager* hud = UIManager::_instance.get()) hud->ForCoinAdd();
    SetUpFridge();
}

void Italy_Manager::on_enable() {
    if (LevelManager::levelNo == 21) set_active(starting_text, true);
    ShowOwnedSpecialItems();
}

void Italy_Manager::SetUpPlates() {
    // Level 0 asks for 2 plates, level 1 for 4 and level 2 for 6. The second argument is the
    // shorter of the two lists, since every usable plate needs a base of its own.
    totalPlatesAvailable = capacity(2 * equipment_level(engine().store(), "ItalyPlateUpgrade") + 2,
                                    std::min(pizzaPlates.size(), pizzaOnPlates.size()));
    for (std::int32_t i = 0; i < totalPlatesAvailable; ++i) {
        if (SpriteRenderer* plate = at(pizzaPlates, i)) plate->color = kOpaque;
        // The first two plates have no padlock, so lock 0 belongs to plate 2. With 4 plates, locks
        // 0 and 1 are hidden.
        if (i >= 2)
            if (GameObject* lock = at(pizzaPlateLocks, i - 2)) lock->set_active(false);
    }
}

void Italy_Manager::SetUpCokes() {
    // The fridge slots count towards the limit because AddCokeBottles indexes fridePlaces up to
    // this total without a check of its own.
    totalCokesAvailable = capacity(2 * equipment_level(engine().store(), "ItalyCokeUpgrade") + 2,
                                   std::min({cokeBottles.size(), cokePlaces.size(), fridePlaces.size()}));
    // Without a fridge it counts as full, so that the crate fills the counter directly.
    if (!hasFridge) fridgeFilledCount = totalCokesAvailable;
    // The usable places light up and lose their padlocks, like the plates.
    for (std::int32_t i = 0; i < totalCokesAvailable; ++i) {
        if (const Availability* place = at(cokePlaces, i))
            if (auto* look = place->game_object().get<SpriteRenderer>()) look->color = kOpaque;
        if (i >= 2)
            if (GameObject* lock = at(cokePlaceLocks, i - 2)) lock->set_active(false);
    }
}

void Italy_Manager::SetUpOvens() {
    // One oven is spread over four parallel lists (picture, place, collider, pizza renderer), so
    // the shortest of them sets the limit.
    totalOvensAvailable = capacity(2 * equipment_level(engine().store(), "OvenUpgrade") + 2,
                                   std::min({ovens.size(), ovenPlaces.size(), ovenColliders.size(),
                                             ovenPizzaRenderer.size()}));
    for (std::int32_t i = 0; i < totalOvensAvailable; ++i) {
        // Oven 0 keeps the picture it has; only those after it are switched to the working look.
        if (i >= 1)
            if (SpriteRenderer* oven = at(ovens, i); oven && !ovenHot.empty()) oven->set_picture(ovenHot);
        if (i >= 2)
            if (GameObject* lock = at(ovenLocks, i - 2)) lock->set_active(false);
        // An oven that bakes a pizza right now stays taken: it never holds two.
        const SpriteRenderer* inside = at(ovenPizzaRenderer, i);
        if (inside && inside->game_object().active_self()) continue;
        // Place and collider open together, as Pizza::IntoOven closes both when a pizza goes in.
        if (Availability* place = at(ovenPlaces, i)) place->available = true;
        if (BoxCollider* box = at(ovenColliders, i)) box->set_enabled(true);
    }
}

void Italy_Manager::SetUpDecorations() {
    const PrefStore& store = engine().store();
    const std::string cover = store.get_string("Italy_TableCover", std::string(kFirstCover));
    const std::string top = store.get_string("Italy_TableTop", std::string(kFirstTop));
    // The HUD gets the chosen designs as digits, the stand itself as picture names.
    if (UIManager* hud = UIManager::_instance.get()) {
        hud->_tabelcover = design_digit(cover);
        hud->_tabeltop = design_digit(top);
    }
    // The chosen designs show on the stand (the first ones until the player chooses).
    ShowTableDesigns(cover.empty() ? kFirstCover : std::string_view(cover), top.empty() ? kFirstTop : std::string_view(top));
}

// Empties the fridge completely, so RefreshUpgrade calls it only while no fridge is working;
// otherwise the bottles stored that day would vanish.
void Italy_Manager::SetUpFridge() {
    // The fridge, once bought, works from the third Italy day on (the first two sell no cokes).
    hasFridge = engine().store().get_int("Fridge", 0) == 1 && LevelManager::levelNo > 22;
    set_active(cokeFridge, hasFridge);
    // A slot's flag and its bottle must agree: true goes with a hidden bottle, false with a shown
    // one.
    std::fill(fridePlaces.begin(), fridePlaces.end(), true);
    for (const Ref<GameObject>& bottle : frideBottles) set_active(bottle, false);
    fridgeFilledCount = hasFridge ? 0 : totalCokesAvailable;
}

// Safe to repeat in the middle of a day: the plate setup leaves the filled count and the place
// flags alone, and the oven setup skips an oven whose pizza is showing.
void Italy_Manager::RefreshUpgrade() {
    SetUpPlates();
    SetUpCokes();
    SetUpOvens();
    // A fridge bought during the day goes to work at once; one already working keeps its bottles.
    if (!hasFridge) SetUpFridge();
}

// ---- Putting out: one item per touch, into the lowest free place -------------------------------

void Italy_Manager::AddMoreBases() {
    // The guided first touch passes even though the guide is still running; any other touch needs
    // the guide finished and no popup open.
    if (!clickfirstBase && (!tutorialEnd || TutorialPanel::popupPanelActive)) return;
    AllClickedBoolsReset();
    if (platesFilledCount < totalPlatesAvailable) {
        for (std::int32_t i = 0; i < totalPlatesAvailable; ++i) {
            SpriteRenderer* plate = at(pizzaPlates, i);
            SpriteRenderer* base = at(pizzaOnPlates, i);
            Availability* place = plate ? plate->game_object().get<Availability>() : nullptr;
            // A place that is taken, or lacks its Availability or its base, is passed over and the
            // search goes on to the next plate.
            if (!place || !place->available || !base) continue;
            if (BoxCollider* box = at(plateColliders, i)) box->set_enabled(false);
            base->game_object().set_active(true);
            // The count rises with the place being taken; FreePlate undoes both, so neither may be
            // changed alone.
            ++platesFilledCount;
            place->available = false;
            if (Pizza* pizza = base->game_object().get<Pizza>()) pizza->perfect = false;
            break;
        }
    }
    // The guided touch leads straight to the next step: the vegetables become the guided item and
    // the popup points at them.
    if (clickfirstBase) {
        if (vegetables) vegetables->tutorialOn = true;
        if (UIManager* hud = UIManager::_instance.get(); hud && hud->tutorialPanelBg) {
            hud->tutorialPanelBg->game_object().set_active(true);
            hud->tutorialPanelBg->OpenPopupItaly("把蔬菜拖到披萨", false, false, 1, 0);
        }
    }
    // Cleared here so that the next touch on the dough has to pass the ordinary condition at the
    // top again.
    clickfirstBase = false;
}

void Italy_Manager::AddCokeBottles() {
    if (!tutorialEnd || TutorialPanel::popupPanelActive) return;
    AllClickedBoolsReset();
    // With a fridge the crate fills the fridge, not the counter: the lowest empty slot gets its
    // bottle shown, its flag cleared and the count raised by one.
    if (hasFridge && fridgeFilledCount < totalCokesAvailable) {
        for (std::int32_t i = 0; i < totalCokesAvailable; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (!fridePlaces[k]) continue;
            LevelSoundManager::play(&LevelSoundManager::bottle_click);
            if (k < frideBottles.size()) set_active(frideBottles[k], true);
            ++fridgeFilledCount;
            fridePlaces[k] = false;
            return;
        }
        return;
    }
    // A full fridge takes nothing more, and the crate must not go round it to the counter, where
    // the bottle would get the plain picture instead of the chilled one.
    if (hasFridge) return;
    put_out_coke(*this, [&](SpriteRenderer& bottle) {
        if (!cokeBottlesSprites.empty()) bottle.set_picture(cokeBottlesSprites[0]);
    });
}

// Moves one bottle from the fridge to the counter; both an occupied slot and a free counter place
// are needed before anything changes.
void Italy_Manager::AddCokeBottlesFromFridge() {
    if (fridgeFilledCount <= 0 || cokesFilled >= totalCokesAvailable) return;
    // A counter place is filled only with a bottle that really comes out of the fridge.
    std::int32_t from = -1;
    // Finds the lowest occupied slot. With slots 0 and 1 filled, from is 0, the count drops from 2
    // to 1, and the next crate touch refills slot 0.
    for (std::int32_t j = 0; j < static_cast<std::int32_t>(fridePlaces.size()); ++j)
        if (!fridePlaces[static_cast<std::size_t>(j)]) {
            from = j;
            break;
        }
    if (from < 0) return;
    // The fridge side is updated in the same callback that shows the counter bottle, so that a
    // bottle is neither lost nor doubled.
    put_in_first_free(cokePlaces, cokeBottles, totalCokesAvailable, cokesFilled, [&](SpriteRenderer& bottle) {
        LevelSoundManager::play(&LevelSoundManager::bottle_click);
        bottle.game_object().set_active(true);
        bottle.color = kOpaque;
        if (cokeBottlesSprites.size() > 1) bottle.set_picture(cokeBottlesSprites[1]);
        if (ObjectMotion* coke = bottle.game_object().get<ObjectMotion>()) coke->isChilled = true;
        const auto j = static_cast<std::size_t>(from);
        if (j < frideBottles.size()) set_active(frideBottles[j], false);
        fridgeFilledCount = std::max(0, fridgeFilledCount - 1);
        fridePlaces[j] = true;
    });
}

// ---- Ovens, plates, dustbin ------------------------------------------------------------------------

void Italy_Manager::OnClickOven(Availability& oven) {
    // Only a pizza picked from a plate goes in, and only into a free oven; otherwise the touch
    // just drops the selection.
    if (clickedPlatePizza && clickedPizzaDestinationFunction && oven.available) {
        // Both fields are set before PizzaReached because Pizza::ClickedDestination reads the
        // target's name from the first and the oven's free state from the second.
        clickedPizzaDestinationFunction->otherObject = &oven.game_object();
        clickedPizzaDestinationFunction->pizzaDestinationAvailable = &oven;
        PizzaReached();
    }
    AllClickedBoolsReset();
}

void Italy_Manager::ClickOvenNumber(int n) {
    // While the guide runs, only oven 1 answers, and only when the first pizza is at its guided
    // step.
    const bool guided = n == 1 && firstPizza && firstPizza->tutorialOn;
    if (!tutorialEnd && !guided) return;
    // Numbers start at 1 and indexes at 0. With 2 usable ovens, number 3 gives index 2, which is
    // not below 2, so a locked oven does nothing.
    if (Availability* oven = at(ovenPlaces, n - 1); oven && n - 1 < totalOvensAvailable) OnClickOven(*oven);
}

void Italy_Manager::OnClickPlate(Availability& plate) {
    if (!tutorialEnd && !(firstPizza && firstPizza->tutorialOn)) return;
    if (clickedOvenPizza && clickedPizzaDestinationFunction) {
        clickedPizzaDestinationFunction->otherObject = &plate.game_object();
        clickedPizzaDestinationFunction->pizzaDestinationAvailable = &plate;
        PizzaReached();
    }
    AllClickedBoolsReset();
}

void Italy_Manager::ClickPlateNumber(int n) {
    // Plates have no separate list of places as ovens do; the Availability sits on the plate's own
    // object.
    SpriteRenderer* plate = at(pizzaPlates, n - 1);
    if (Availability* place = plate ? plate->game_object().get<Availability>() : nullptr) OnClickPlate(*place);
}

// The numbered handlers differ only in the number they pass on, so any rule for ovens or plates
// belongs in ClickOvenNumber or ClickPlateNumber.
void Italy_Manager::OnClickOven1() { ClickOvenNumber(1); }
void Italy_Manager::OnClickOven2() { ClickOvenNumber(2); }
void Italy_Manager::OnClickOven3() { ClickOvenNumber(3); }
void Italy_Manager::OnClickOven4() { ClickOvenNumber(4); }
void Italy_Manager::OnClickOven5() { ClickOvenNumber(5); }
void Italy_Manager::OnClickOven6() { ClickOvenNumber(6); }
void Italy_Manager::OnClickPlate1() { ClickPlateNumber(1); }
void Italy_Manager::OnClickPlate2() { ClickPlateNumber(2); }
void Italy_Manager::OnClickPlate3() { ClickPlateNumber(3); }
void Italy_Manager::OnClickPlate4() { ClickPlateNumber(4); }
void Italy_Manager::OnClickPlate5() { ClickPlateNumber(5); }
void Italy_Manager::OnClickPlate6() { ClickPlateNumber(6); }

void Italy_Manager::OnClickDustbin() {
    if (!tutorialEnd) return;
    // The dustbin takes a pizza from a plate as well as from an oven, burnt or not.
    if ((clickedOvenPizza || clickedPlatePizza) && clickedPizzaDestinationFunction) {
        clickedPizzaDestinationFunction->otherObject = dustbin;
        PizzaReached();
    }
    AllClickedBoolsReset();
}

void Italy_Manager::FreePlate(Availability& plate) {
    // A place already free is left alone, so a second call for the same pizza cannot lower the
    // count twice.
    if (plate.available) return;
    plate.available = true;
    // The place may also be an oven's, and ovens are not counted. With 3 plates filled, freeing a
    // plate gives 2, while freeing an oven leaves 3.
    const bool onPlate = std::any_of(pizzaPlates.begin(), pizzaPlates.end(), [&](const Ref<SpriteRenderer>& p) {
        return p && p->game_object().get<Availability>() == &plate;
    });
    if (onPlate) platesFilledCount = std::max(0, platesFilledCount - 1);
}

// ---- Selections -------------------------------------------------------------------------------

void Italy_Manager::DeactivatePlateSelection() {
    for (std::int32_t i = 0; i < totalPlatesAvailable; ++i) {
        SpriteRenderer* plate = at(pizzaPlates, i);
        SpriteRenderer* base = at(pizzaOnPlates, i);
        const Availability* place = plate ? plate->game_object().get<Availability>() : nullptr;
        // Only a taken plate has a base in use, so free plates are skipped.
        if (place && !place->available && base) deselect(base->game_object().get<Pizza>());
    }
}

void Italy_Manager::DeactivateOvenSelection() {
    for (std::int32_t i = 0; i < totalOvensAvailable; ++i) {
        const Availability* place = at(ovenPlaces, i);
        if (place && !place->available) deselect(at(ovenPizzas, i));
    }
}

void Italy_Manager::DeactivateAllBottlesSelection() {
    for (std::int32_t i = 0; i < totalCokesAvailable; ++i) {
        SpriteRenderer* bottle = at(cokeBottles, i);
        ObjectMotion* coke = bottle ? bottle->game_object().get<ObjectMotion>() : nullptr;
        // Only a shown and selected bottle gets its scale put back to 1; the others keep theirs.
        if (!coke || !coke->game_object().active_self() || !coke->iAmSelected) continue;
        deselect(coke);
        coke->game_object().set_local_scale({1, 1, 1});
    }
}

// Clears flags and highlights but keeps the references to the picked objects, so a reference alone
// does not mean a pick is pending and callers test the flag too. A new pick must call this first
// and set its own flag afterwards.
void Italy_Manager::AllClickedBoolsReset() {
    DeactivatePlateSelection();
    DeactivateOvenSelection();
    DeactivateAllBottlesSelection();
    for (ObjectMotion* item : {nonVeg.get(), vegetables.get(), cheese.get(), cupCake.get()}) deselect(item);
    clickedPlatePizza = clickedCoke = clickedOvenPizza = clickedNonVeg = clickedVeg = clickedCheese =
        clickedChilledCoke = false;
}

// Takes no target: the caller must already have written the customer or pizza into the picked
// item.
void Italy_Manager::ObjectReached() { send_picked(clickedItemDestinationFunction); }

void Italy_Manager::PizzaReached() { send_picked(clickedPizzaDestinationFunction); }

}  // namespace sk
