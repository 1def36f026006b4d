#pragma once
// The Italy pizza stand: sets the kitchen up from the stored equipment levels, decorations and the
// fridge, puts out bases and cokes when the dough, the crate or the fridge is touched, keeps the
// counts of filled places, clears selections, and hands pending items and pizzas to their
// destinations on the tap path.
#include <cstdint>
#include <string>
#include <vector>

#include "kitchen/CokeCrate.h"
#include "kitchen/CountryStand.h"
#include "platform/ref.h"

namespace sk {

class Availability;
class BoxCollider;
class Coins;
class Customer;
class ObjectMotion;
class Pizza;
class SpriteRenderer;

class Italy_Manager final : public CountryStand<Italy_Manager>, public CokeWells {
public:
    std::int32_t cokePrice = 0, lessBakedPizza = 0, perfectPizza = 0;
    std::vector<std::string> pizzaBakedVariations;  // 0 raw base, 1 baked veg, 2 baked meat, 3 burnt
    std::vector<std::string> pizzaDot;              // order-board pictures by pizza kind (1 veg, 2 meat)
    std::vector<std::string> pizzaToppings;         // 0 vegetables, 1 meat
    std::vector<Ref<SpriteRenderer>> pizzaPlates;   // each carries an Availability (free: no base)
    std::vector<Ref<GameObject>> pizzaPlateLocks;   // element k covers plate k + 2
    std::vector<Ref<SpriteRenderer>> pizzaOnPlates; // the bases, each a Pizza
    std::vector<Ref<BoxCollider>> plateColliders;
    std::vector<Ref<SpriteRenderer>> ovens;
    std::vector<Ref<GameObject>> ovenLocks;  // element k covers oven k + 2
    std::string ovenHot;                     // the working-oven picture of ovens 1 and up
    std::vector<Ref<SpriteRenderer>> ovenPizzaRenderer;
    std::vector<Ref<Availability>> ovenPlaces;
    std::vector<Ref<BoxCollider>> ovenColliders;
    std::vector<Ref<Pizza>> ovenPizzas;
    std::vector<Ref<GameObject>> cokePlaceLocks;  // element k covers coke place k + 2
    std::vector<bool> fridePlaces;                // true while that fridge slot is empty
    std::vector<Ref<GameObject>> frideBottles;
    std::int32_t totalOvensAvailable = 0, platesFilledCount = 0, totalPlatesAvailable = 0, fridgeFilledCount = 0;
    bool clickedNonVeg = false, clickedVeg = false, clickedCheese = false, clickedChilledCoke = false,
         clickedCoke = false, clickedOvenPizza = false, clickedPlatePizza = false;
    Ref<Pizza> clickedPizzaDestinationFunction;
    Ref<ObjectMotion> nonVeg, vegetables, cheese;
    Ref<SpriteRenderer> cokeAdd, nonVegAdd;  // the coke crate; the meat topping's stock
    Ref<Pizza> firstPizza;
    Ref<Availability> firstOvenAvailabe;
    Ref<Pizza> firstOvenPizza;
    Ref<Coins> firstCoins;
    bool clickfirstBase = false;  // the guided first step (put out a base) is pending
    Ref<GameObject> cokeFridge;
    bool hasFridge = false;
    Ref<GameObject> nonvegflag;
    std::vector<std::string> cokeBottlesSprites;  // 0 plain, 1 chilled

    void start() override;
    void on_enable() override;

    void BeginGuidedStart(int level) override;
    void ServeByTap(Customer& customer) override;
    std::string_view OrderBoardPicture(LevelManager::Orders kind) const override;
    bool GuidesCustomerTouch() const override;
    void RefreshUpgrade() override;

    // Run by the dough, the crate, the fridge, the dustbin, the ovens and the plates.
    void AddMoreBases();
    void AddCokeBottles();
    void AddCokeBottlesFromFridge();
    void OnClickDustbin();
    void OnClickOven(Availability& oven);
    void OnClickPlate(Availability& plate);
    void OnClickOven1();
    void OnClickOven2();
    void OnClickOven3();
    void OnClickOven4();
    void OnClickOven5();
    void OnClickOven6();
    void OnClickPlate1();
    void OnClickPlate2();
    void OnClickPlate3();
    void OnClickPlate4();
    void OnClickPlate5();
    void OnClickPlate6();

    void ObjectReached();
    void PizzaReached();
    void AllClickedBoolsReset() override;
    void DeactivatePlateSelection();
    void DeactivateOvenSelection();
    void DeactivateAllBottlesSelection();

    // A base left a plate or a pizza left an oven: its place is free again, counted once.
    void FreePlate(Availability& plate);

private:
    void SetUpPlates();
    void SetUpCokes();
    void SetUpOvens();
    void SetUpDecorations();
    void SetUpFridge();
    void ClickOvenNumber(int n);
    void ClickPlateNumber(int n);
};

}  // namespace sk
