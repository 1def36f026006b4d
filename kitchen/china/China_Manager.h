#pragma once
// The China noodle stand: sets the kitchen up from the stored equipment levels and decorations,
// puts out plates and bowls when their stacks are touched, keeps the counts of what is out,
// clears selections, and hands the pending item or utensil to its destination on the tap path.
#include <cstdint>
#include <string>
#include <vector>

#include "kitchen/CountryStand.h"
#include "platform/ref.h"

namespace sk {

class Availability;
class ChineseUtensils;
class Coins;
class Customer;
class ObjectMotion;
class SpriteRenderer;

class China_Manager final : public CountryStand<China_Manager> {
public:
    std::int32_t soupPrice = 0, lessBakedNoodlesPrice = 0, perfectNoodlesPrice = 0;
    std::vector<std::string> noodlesInPanVariations;    // 0 raw noodles, 1 (unused), 2 vegetables, 3 done, 4 burnt
    std::vector<std::string> noodlesInPlateVariations;  // 0 noodles, 1 perfect noodles
    std::vector<std::string> soupContainerVariations;   // 0 the empty pot
    std::vector<Ref<SpriteRenderer>> noodlePlates;      // each an ObjectMotion noodle plate
    std::vector<Ref<GameObject>> noodlePlatesLock;      // element k covers plate k + 2
    std::vector<Ref<Availability>> noodlePlaces;
    std::vector<Ref<ObjectMotion>> noodlesPlatesMotion;
    Ref<ObjectMotion> firstSoupBowl;
    std::vector<Ref<GameObject>> pans;
    std::vector<Ref<GameObject>> pansLock;  // element k covers pan k + 1
    std::vector<Ref<Availability>> panPlaces;
    std::vector<Ref<GameObject>> soupContainer;
    std::vector<Ref<GameObject>> soupContainerLock;  // element k covers pot k + 1
    std::vector<Ref<Availability>> soupContainerPlaces;
    std::vector<Ref<SpriteRenderer>> bowlImages;  // each an ObjectMotion soup bowl
    std::vector<Ref<Availability>> bowlPlaces;
    std::vector<Ref<GameObject>> bowlsLock;  // element k covers bowl k + 2
    std::int32_t platesFilledCount = 0, totalPlatesAvailable = 0, bowlsFilled = 0, totalBowlsAvailable = 0;
    bool clickedNoodlesToCook = false, clickedNoodlesVeg = false, clickedSoupVeg = false, clickedPan = false,
         clickedSoupContainer = false, clickSoupBowl = false, clickedNoodlePlate = false;
    Ref<ChineseUtensils> clickedUtensilsDestinationFunction;
    std::vector<Ref<ChineseUtensils>> soupUtensils, panUtensil;
    Ref<ObjectMotion> noodles, noodlesVeg, soupVeg;
    Ref<SpriteRenderer> bowlAdd;  // the bowl stack
    Ref<Coins> firstCoins;
    bool clickBowlTut = false, clickPlateTut = false;  // the next stack touch is a guided step
    std::int32_t pansUpgrade = 0, soupContainerUpgrade = 0;

    void start() override;
    void on_enable() override;

    void BeginGuidedStart(int level) override;
    void ServeByTap(Customer& customer) override;
    std::string_view OrderBoardPicture(LevelManager::Orders kind) const override;
    void RefreshUpgrade() override;

    // Run by the stacks and the dustbin.
    void AddMorePlates();
    void AddBowls();
    void OnClickDustbn();

    void AllClickedBoolsReset() override;
    void DeactivatePanSelection();
    void DeactivateSoupContainerSelection();
    void DeactivatePlateSelection();
    void DeactivateBowlsSelection();

    void ObjectReached();
    void UtensilReached();

    // Board pictures of NOODLES and SOUP (the scene's).
    std::string noodlesOrderPicture, soupOrderPicture;

private:
    void SetUpCapacities();
    void SetUpDecorations();
    bool SoupSold() const;
};

}  // namespace sk
