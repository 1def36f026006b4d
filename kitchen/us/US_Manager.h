#pragma once
// The US hot-dog stand: sets the kitchen up from the stored equipment levels and decorations,
// refills buns, sausages and cokes when their stock boxes are touched, keeps the counts of filled
// places, clears selections, and hands pending items to their destinations on the tap path.
#include <cstdint>
#include <string>
#include <vector>

#include "kitchen/CokeCrate.h"
#include "kitchen/CountryStand.h"
#include "kitchen/GrillRowParts.h"
#include "platform/ref.h"

namespace sk {

class Availability;
class Coins;
class Customer;
class HotDog;
class MakeTikki;
class ObjectMotion;
class SpriteRenderer;

class US_Manager final : public CountryStand<US_Manager>, public GrillRowParts, public CokeWells {
public:
    std::int32_t cokePrice = 0, lessBakedHotdog = 0, perfectHotDog = 0;
    std::vector<std::string> hotDogTikkiVariations;         // sausage: raw, cooking, perfect, burnt
    std::vector<std::string> hotDogOrderVariations;         // board pictures of HOTDOG, HOTDOG_YELLOW, HOTDOG_RED
    std::vector<std::string> hotDogVariations;              // bun: empty, with sausage, with perfect sausage
    std::vector<std::string> hotDogSauces;                  // red, yellow
    std::vector<Ref<SpriteRenderer>> hotDogSaucesOnPlates;  // the sauce shown on each bun slot
    std::vector<Ref<SpriteRenderer>> hotdogPlates;          // each carries an Availability (free: no bun)
    std::vector<Ref<SpriteRenderer>> hotdogOnPlates;        // the buns, each a HotDog
    std::vector<Ref<GameObject>> hotdogPlateLocks;          // element k covers plate k + 2
    std::int32_t platesFilledCount = 0, totalPlatesAvailable = 0;
    bool clickedHotDog = false, clickedTikki = false, clickedRedSauce = false, clickedYellowSauce = false,
         clickedCoke = false;
    Ref<MakeTikki> clickedTikkiDestinationFunction;
    Ref<HotDog> clickedHotDogDestinationFunction;
    Ref<ObjectMotion> redSauce, yellowSauce;
    Ref<SpriteRenderer> cokeAdd, yellowSauceAdd, redSauceAdd;  // coke crate and sauce stocks
    Ref<HotDog> firstHotDog;
    Ref<MakeTikki> firstTikki;
    Ref<Coins> firstCoins;
    bool clickfirstBun = false, clickFirstTikki = false;  // the next box touch is a guided step

    void start() override;
    void on_enable() override;

    void BeginGuidedStart(int level) override;
    void ServeByTap(Customer& customer) override;
    std::string_view OrderBoardPicture(LevelManager::Orders kind) const override;

    // Run by the stock boxes and the dustbin.
    void AddHotDogBuns();
    void AddMoreTikki();
    void AddCokeBottles();
    void OnClickDustbn();

    void AllClickedBoolsReset() override;
    void DeactivateTikkiSelection();
    void DeactivateAllBottlesSelection();
    void DeactivateBunSelection();

    void TikkiReached();
    void HotDogReached();
    void ObjectReached();

    // Re-reads the equipment levels (the in-level upgrade panel closed); filled counts stay.
    void RefreshUpgrade() override;

private:
    void SetUpPlates();
    void SetUpGrills();
    void SetUpCokes();
    void SetUpDecorations();
};

}  // namespace sk
