#pragma once
// The Australia burger stand: sets the kitchen up from the stored equipment levels, the level and
// the decorations, refills buns, patties, cokes and fries packs when their boxes are touched,
// keeps the counts of filled places, clears selections, and hands pending items to their
// destinations on the tap path.
#include <cstdint>
#include <string>
#include <vector>

#include "kitchen/CokeCrate.h"
#include "kitchen/CountryStand.h"
#include "kitchen/GrillRowParts.h"
#include "platform/ref.h"

namespace sk {

class Availability;
class Burger;
class Customer;
class MakeTikki;
class ObjectMotion;
class SpriteRenderer;

class Australia_Manager final : public CountryStand<Australia_Manager>, public GrillRowParts, public CokeWells {
public:
    std::int32_t cokePrice = 0, lessBakedBurger = 0, perfectBurger = 0, friesPrice = 0;
    std::vector<std::string> burgerTikkiVariations;  // patty: raw and cooking, perfect, burnt
    // The board picture of each burger kind, BURGER to BURGER_COMPLETE in order.
    std::vector<std::string> burgerOrderVariations;
    std::vector<Ref<SpriteRenderer>> burgerTomatoOnPlates, burgerTikkiOnPlates, burgerCabbageOnPlates,
        burgerOnionOnPlates;                          // the layers of each burger slot
    std::vector<Ref<SpriteRenderer>> burgerPlates;    // each carries an Availability (free: no bun)
    std::vector<Ref<GameObject>> burgerPlateLocks;    // element k covers plate k + 2
    std::vector<Ref<SpriteRenderer>> burgerOnPlates;  // the buns, each a Burger
    Ref<SpriteRenderer> fryer;
    std::vector<std::string> fryerVariations;     // one fryer picture per fries equipment level
    std::vector<Ref<GameObject>> friesCluster;    // the fries shown in the fryer, one per level
    std::vector<Ref<SpriteRenderer>> friesPack;   // each an ObjectMotion of kind fries
    std::vector<Ref<Availability>> friesPlaces;
    std::int32_t platesFilledCount = 0, totalPlatesAvailable = 0;
    std::int32_t friesFilled = 0, totalFriesAvailable = 0;
    bool clickedBurger = false, clickedTikki = false, clickedTomato = false, clickedOnion = false,
         clickedCabbage = false, cickedFries = false, clickedCoke = false;
    Ref<MakeTikki> clickedTikkiDestinationFunction;
    Ref<Burger> clickedHotDogDestinationFunction;
    Ref<ObjectMotion> tomato, onion, cabbage;
    Ref<GameObject> tomatoAdd, onionAdd, cabbageAdd, friesAdd;  // stocks, hidden on the early levels
    Ref<Burger> firstBurger;
    Ref<MakeTikki> firstTikki;
    Ref<ObjectMotion> firstFries;
    bool clickfirstBun = false, clickFirstTikki = false, clickFirstFryer = false;  // guided box touches

    void start() override;
    void on_enable() override;

    void BeginGuidedStart(int level) override;
    void ServeByTap(Customer& customer) override;
    std::string_view OrderBoardPicture(LevelManager::Orders kind) const override;
    // Re-reads the equipment levels (the in-level upgrade panel closed); filled counts stay.
    void RefreshUpgrade() override;

    // Run by the stock boxes, the fryer and the dustbin.
    void AddBurgerBuns();
    void AddMoreTikki();
    void AddCokeBottles();
    void AddFries();
    void OnClickDustbn();

    void AllClickedBoolsReset() override;
    void DeactivateTikkiSelection();
    void DeactivateAllBottlesSelection();
    void DeactivateAllFriesSelection();
    void DeactivateBunSelection();

    void TikkiReached();
    void HotDogReached();
    void ObjectReached();

private:
    void HideEarlyStocks();
    void SetUpPlates();
    void SetUpFries();
    void SetUpCokes();
    static void RimUsableWells(const std::vector<Ref<Availability>>& places, std::int32_t usable);
    void SetUpGrills();
    void SetUpDecorations();
};

}  // namespace sk
