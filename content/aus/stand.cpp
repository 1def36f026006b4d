/*
 * Builds the burger kitchen under one root object and hands its parts to the Australia_Manager,
 * which finds them again by slot number. The root and manager come first, then prices and picture
 * lists, then the stations, and last the stock boxes and the finishing step. That order matters:
 * the boxes need the fryer already stored in the manager, and the shortcuts for the guided days
 * read slot 0 of lists the builders fill. Entry k of each burger list belongs to the same plate,
 * so the lists must grow together.
 */
#include "content/aus/stand.h"

#include <string>

#include "content/aus/layout.h"
#include "content/canvas.h"
#include "content/stand/bun_plates.h"
#include "content/stand/coke_tray.h"
#include "content/stand/grill_row.h"
#include "content/stand/item_kit.h"
#include "content/stand/stand_table.h"
#include "kitchen/Availability.h"
#include "kitchen/ItemFeel.h"
#include "kitchen/MakeTikki.h"
#include "kitchen/ObjectMotion.h"
#include "kitchen/OnClickObject.h"
#include "kitchen/aus/Australia_Manager.h"
#include "kitchen/aus/Burger.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/sprite_renderer.h"
#include "platform/ui.h"
#include "specials/TutorialPanel.h"

namespace sk {

namespace L = aus_layout;
namespace O = aus_layout::order;
namespace P = aus_layout::pic;

namespace {

using Orders = LevelManager::Orders;

using namespace stand_items;

// Fills in this stand's ring picture and an order one below kItem, so the ring is drawn behind the
// item it marks.
GameObject& selection_ring(Engine& e, GameObject& item, Vec2 itemSize) {
    return stand_items::selection_ring(e, item, itemSize, P::kTable.selection, O::kItem - 1);
}

// A layer drawn over its item at a local offset, hidden until the item has it.
SpriteRenderer& layer(Engine& e, std::string name, GameObject& item, Vec3 local, std::string_view pic, Vec2 size,
                      int order) {
    // Being a child of the item, the layer moves with it and disappears when the item is hidden,
    // whatever its own active flag says.
    GameObject& o = e.create(std::move(name), &item);
    o.set_local_position(local);
    SpriteRenderer& s = picture(o, pic, size, order);
    o.set_active(false);
    return s;
}

void build_grills(Engine& e, GameObject& root, Australia_Manager& aus) {
    // The values are matched by position, and several neighbours are sizes of the same type, so
    // two swapped sizes would still compile.
    build_grill_row(e, root, aus,
                    {L::kGrillPos, L::kGrillPlacePos, L::kGrillSize, L::kGrillPlaceSize, L::kGrillLockSize,
                     L::kPattySize, L::kPattyTouchSize, P::kGrill, P::kGrillPlace, P::kTable.lock, P::kPatties[0],
                     P::kTable.selection, P::kSmoke, P::kSparkle, "Patty"});
}

void build_plates(Engine& e, GameObject& root, Australia_Manager& aus) {
    // The bun's name carries "burger": patties and toppings find it by that word. Its layers stack
    // from the bottom bun up to the lid, each drawn over the one below.
    const BunPlates row{L::kPlatePos,   L::kPlateSize,       L::kPlateLockSize, L::kBurgerOnPlateOffset,
                        L::kBurgerSize, L::kBurgerTouchSize, P::kPlate,         P::kTable.lock,
                        P::kBunBottom,  P::kTable.selection, "burger"};
    for (int k = 0; k < L::kPlates; ++k) {
        Burger& burger = bun_on_plate<Burger>(e, root, row, k, aus.burgerPlates, aus.burgerPlateLocks);
        GameObject& bun = burger.game_object();
        // The patty starts with entry 2 of the patty pictures, the perfect one. Draw orders then
        // rise by one for each part: patty +1, cabbage +2, tomato +3, onion +4, lid +5, error mark
        // +6.
        SpriteRenderer& patty =
            layer(e, "Patty", bun, L::kPattyOnBurgerOffset, P::kPatties[2], L::kPattyOnBurgerSize, O::kItem + 1);
        burger.myTikki = &patty;
        // The toppings need no offset because their pictures are drawn in the burger's full frame
        // and share its size.
        SpriteRenderer& cabbage = layer(e, "Cabbage", bun, {}, P::kCabbageLayer, L::kBurgerSize, O::kItem + 2);
        SpriteRenderer& tomato = layer(e, "Tomato", bun, {}, P::kTomatoLayer, L::kBurgerSize, O::kItem + 3);
        SpriteRenderer& onion = layer(e, "Onion", bun, {}, P::kOnionLayer, L::kBurgerSize, O::kItem + 4);
        for (SpriteRenderer* topping : {&cabbage, &tomato, &onion})
            topping->game_object().add<ItemFeel>().shownSound = sound(topping->game_object(), "pop", 0.6f);
        burger.myCabbage = &cabbage.game_object();
        burger.myTomato = &tomato.game_object();
        burger.myOnion = &onion.game_object();
        // The lid is not made with layer(), which would hide it: a bun without any filling still
        // shows its top half.
        GameObject& lid = e.create("Lid", &bun);
        picture(lid, P::kBunTop, L::kBurgerSize, O::kItem + 5);
        burger.lid = &lid;
        // The order is patty, cabbage, tomato, onion, the same as in kBurgerLayerThickness;
        // changing one list alone would pair a layer with the wrong thickness.
        burger.layerHome = {L::kPattyOnBurgerOffset, Vec3{}, Vec3{}, Vec3{}};
        burger.layerThickness = L::kBurgerLayerThickness;
        // This comes after the lid, homes and thicknesses are set, since restacking depends on
        // them. With all four layers missing the lid comes down by 0.12 + 0.065 + 0.11 + 0.04 =
        // 0.335.
        burger.Restack();  // an empty bun: the lid rests on the bottom
        GameObject& error = e.create("Error", &bun);
        picture(error, P::kTable.error, {0.6f, 0.6f}, O::kItem + 6);
        error.set_active(false);
        burger.error = &error;
        // Hiding the bun hides all its parts at once, so each plate starts empty, while the lid
        // keeps its own active flag for when the bun appears.
        bun.set_active(false);
        // All five lists get one entry per pass, so index k means plate k in each of them.
        aus.burgerOnPlates.emplace_back(bun.get<SpriteRenderer>());
        aus.burgerTikkiOnPlates.emplace_back(&patty);
        aus.burgerCabbageOnPlates.emplace_back(&cabbage);
        aus.burgerTomatoOnPlates.emplace_back(&tomato);
        aus.burgerOnionOnPlates.emplace_back(&onion);
    }
}

void build_cokes(Engine& e, GameObject& root, Australia_Manager& aus) {
    const PlacedItems bottles{"Coke",   P::kCokePlace, L::kCokePlaceSize, L::kCokeOnPlaceOffset,
                              P::kCoke, L::kCokeSize,  L::kCokeTouchSize, P::kTable.selection};
    // The nine places come from kCokePlacePos, and AUS_COKE is the order type handed over for the
    // bottles.
    build_coke_tray(e, root, aus,
                    {L::kCokeTrayPos, L::kCokeTraySize, P::kCokeTray, L::kCokePlacePos, bottles, Orders::AUS_COKE});
}

// The fryer, its clusters and its packs; hiding the station (level 31) takes them all away.
void build_fries(Engine& e, GameObject& root, Australia_Manager& aus) {
    // Fryer, tray and packs are children of the station, and the clusters are children of the
    // fryer, so switching off this one object is enough.
    GameObject& station = e.create("FriesStation", &root);
    aus.friesAdd = &station;
    GameObject& fryer = sprite(e, "Fryer", station, L::kFryerPos, P::kFryers[0], L::kFryerSize, O::kStation);
    touch_box(fryer, L::kFryerSize);
    // build_boxes reaches the fryer through this field, so it has to be set before that runs.
    aus.fryer = fryer.get<SpriteRenderer>();
    for (auto p : P::kFryers) aus.fryerVariations.emplace_back(p);
    for (int c = 0; c < 3; ++c) {
        // The position is in table coordinates although the fryer is the parent: the first cluster
        // is at x 2.65, left of the fryer's centre at 3.3.
        GameObject& cluster =
            sprite(e, numbered("FriesCluster", c), fryer, L::kFriesClusterPos[static_cast<std::size_t>(c)],
                   P::kFriesCluster, L::kFriesClusterSize, O::kStation + 1);
        // The clusters start hidden, so the fryer looks empty at first.
        cluster.set_active(false);
        aus.friesCluster.emplace_back(&cluster);
    }
    sprite(e, "FriesTray", station, L::kFriesTrayPos, P::kFriesTray, L::kFriesTraySize, O::kTableTop);
    // The pack size is given twice because the touch area is exactly as large as the picture; the
    // cokes have a separate touch size.
    const PlacedItems packs{"Fries",         P::kFriesPlace,    L::kFriesPlaceSize,   L::kFriesOnPlaceOffset,
                            P::kFriesPack,   L::kFriesPackSize, L::kFriesPackSize,    P::kTable.selection};
    for (int k = 0; k < L::kFriesPlaces; ++k) {
        // placed_item hands back the place's Availability through this pointer, which is why it is
        // declared afresh for each slot.
        Availability* free = nullptr;
        ObjectMotion& fries = placed_item(e, station, packs, k, L::kFriesPlacePos[static_cast<std::size_t>(k)], free);
        fries.isFries = true;
        fries.myType = Orders::FRIES;
        // Place and pack are added in the same pass, so friesPlaces[k] is where friesPack[k]
        // rests.
        aus.friesPlaces.emplace_back(free);
        aus.friesPack.emplace_back(fries.game_object().get<SpriteRenderer>());
    }
}

// A topping bowl on its tray: hiding the tray (early levels) takes the bowl away too.
ObjectMotion& build_topping(Engine& e, GameObject& root, int which, Ref<GameObject>& stockOut) {
    // The number `which` picks the name, position, bowl picture and flag together: 0 tomato, 1
    // onion, 2 cabbage. This differs from the burger's layer order, where cabbage comes before
    // tomato.
    static constexpr std::array<const char*, 3> kNames{"Tomato", "Onion", "Cabbage"};
    const Vec3 at = L::kToppingPos[static_cast<std::size_t>(which)];
    // The tray lies 0.22 below the bowl: for tomato the bowl is at y -2.2 and the tray at y -2.42.
    GameObject& stock = sprite(e, std::string(kNames[static_cast<std::size_t>(which)]) + "Stock", root,
                               at + L::kToppingStockOffset, P::kToppingStock, L::kToppingStockSize, O::kStation);
    stockOut = &stock;
    GameObject& bowl = sprite(e, kNames[static_cast<std::size_t>(which)], stock, at,
                              P::kBowls[static_cast<std::size_t>(which)], L::kBowlSize, O::kItem);
    touch_box(bowl, L::kBowlSize);
    ObjectMotion& topping = bowl.add<ObjectMotion>();
    // Exactly one of the three flags is true for a bowl.
    topping.isTomato = which == 0;
    topping.isOnion = which == 1;
    topping.isCabbage = which == 2;
    topping.myType = Orders::NONE;
    topping.mySelection = &selection_ring(e, bowl, L::kBowlSize);
    add_feel(bowl, false);
    return topping;
}

void build_boxes(Engine& e, GameObject& root, Australia_Manager& aus) {
    GameObject& buns = sprite(e, "BunBox", root, L::kBunBoxPos, P::kBunBox, L::kBunBoxSize, O::kStation);
    touch_box(buns, L::kBunBoxSize);
    // The two counts and the refill method are passed as member pointers, so one stock_box serves
    // buns, patties, cokes and fries alike.
    stock_box(buns, aus, &Australia_Manager::platesFilledCount, &Australia_Manager::totalPlatesAvailable,
              &Australia_Manager::AddBurgerBuns);
    GameObject& patties = sprite(e, "PattyBox", root, L::kPattyBoxPos, P::kPattyBox, L::kPattyBoxSize, O::kStation);
    touch_box(patties, L::kPattyBoxSize);
    stock_box(patties, aus, &Australia_Manager::grillsFilledCount, &Australia_Manager::totalGrillsAvailable,
              &Australia_Manager::AddMoreTikki);
    GameObject& crate = sprite(e, "CokeCrate", root, L::kCokeCratePos, P::kCokeCrate, L::kCokeCrateSize, O::kStation);
    touch_box(crate, L::kCokeCrateSize);
    stock_box(crate, aus, &Australia_Manager::cokesFilled, &Australia_Manager::totalCokesAvailable,
              &Australia_Manager::AddCokeBottles);
    // The fryer acts as its own stock box. It already has a touch box from build_fries, so only
    // the refill link is added here.
    GameObject& fryer = aus.fryer->game_object();
    stock_box(fryer, aus, &Australia_Manager::friesFilled, &Australia_Manager::totalFriesAvailable,
              &Australia_Manager::AddFries);
}

}  // namespace

AusStand build_aus_stand(Engine& e, const BalanceData& balance) {
    // The welcome sign: dark words on cream.
    const StandTable table{P::kTableCovers[0], P::kTableTops[0], L::kDustbinPos, L::kDustbinSize, L::kCupcakePos,
                           L::kCupcakeSize, P::kTable, "欢迎来到汉堡摊！", rgb(0x3B1E17)};
    AusStand out = open_stand<Australia_Manager>(e, table);
    GameObject& root = *out.root;
    Australia_Manager& aus = *out.manager;
    aus.cokePrice = balance.aus.cokePrice;
    aus.lessBakedBurger = balance.aus.lessBakedBurger;
    aus.perfectBurger = balance.aus.perfectBurger;
    aus.friesPrice = balance.aus.friesPrice;
    // The list keeps the doneness order of kPatties, raw to burnt, so an index means the same step
    // in both.
    for (auto p : P::kPatties) aus.burgerTikkiVariations.emplace_back(p);
    // The boards meet each burger kind only as customers order it: name every picture now, so no
    // day reads a picture file in the middle of play.
    for (auto p : P::kBoardBurgers) {
        // Entry 0 is the plain burger and entry 7 the complete one; a picture inserted in between
        // would shift the kinds after it.
        aus.burgerOrderVariations.emplace_back(p);
        e.backend().picture(p);
    }

    build_grills(e, root, aus);
    build_plates(e, root, aus);
    build_cokes(e, root, aus);
    build_fries(e, root, aus);
    // The bowl is returned and its tray goes out through the second argument, so the manager holds
    // both and can hide the tray with the bowl on it.
    aus.tomato = &build_topping(e, root, 0, aus.tomatoAdd);
    aus.onion = &build_topping(e, root, 1, aus.onionAdd);
    aus.cabbage = &build_topping(e, root, 2, aus.cabbageAdd);
    build_boxes(e, root, aus);
    // The same `table` that opened the stand is used to finish it, together with the manager's
    // method for a click on the dustbin.
    finish_stand(e, out, table, &Australia_Manager::OnClickDustbn);

    // The guided days use the first bun, the first patty and the first pack: refills fill slot 0 first.
    aus.firstBurger = aus.burgerOnPlates[0]->game_object().get<Burger>();
    // The lists hold sprite renderers, so the step through the game object is needed to reach the
    // behaviour beside each one. Slot 0 must exist by now, which is why this follows the builders.
    aus.firstTikki = aus.grillTikkis[0]->game_object().get<MakeTikki>();
    aus.firstFries = aus.friesPack[0]->game_object().get<ObjectMotion>();
    return out;
}

}  // namespace sk
