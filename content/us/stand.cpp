/*
 * Builds the hot-dog stand from the positions, sizes and picture names of the US layout and hands
 * its parts to the manager that runs it. `build_us_stand` opens the shared table, which yields the
 * root and the manager, then gives the manager its prices and pictures. The builders for grills,
 * plates, cokes, sauces and boxes follow, each working under that one root and on that one
 * manager. The table is finished last, and the shortcuts for the guided level are then read from
 * lists the builders filled.
 */
#include "content/us/stand.h"

#include <string>

#include "content/canvas.h"
#include "content/stand/bun_plates.h"
#include "content/stand/coke_tray.h"
#include "content/stand/grill_row.h"
#include "content/stand/item_kit.h"
#include "content/stand/stand_table.h"
#include "content/us/layout.h"
#include "kitchen/Availability.h"
#include "kitchen/ItemFeel.h"
#include "kitchen/MakeTikki.h"
#include "kitchen/ObjectMotion.h"
#include "kitchen/OnClickObject.h"
#include "kitchen/us/HotDog.h"
#include "kitchen/us/US_Manager.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/sprite_renderer.h"
#include "platform/ui.h"
#include "specials/TutorialPanel.h"

namespace sk {

namespace L = us_layout;
namespace O = us_layout::order;
namespace P = us_layout::pic;

namespace {

using namespace stand_items;

// The ring goes one drawing order below the item, so it shows around the item and does not cover
// it. The qualified call reaches the kit's five-argument function, which this shorter one shares
// its name with.
GameObject& selection_ring(Engine& e, GameObject& item, Vec2 itemSize) {
    return stand_items::selection_ring(e, item, itemSize, P::kTable.selection, O::kItem - 1);
}

void build_grills(Engine& e, GameObject& root, US_Manager& us) {
    // These values are matched by position, so their order matters. Place 3, for example, belongs
    // to grill 3 / 2 = 1 and is odd, hence the lower place at (-5.25, -3.05). Sausages begin with
    // picture 0, the raw one.
    build_grill_row(e, root, us,
                    {L::kGrillPos, L::kGrillPlacePos, L::kGrillSize, L::kGrillPlaceSize, L::kGrillLockSize,
                     L::kSausageSize, L::kSausageTouchSize, P::kGrill, P::kGrillPlace, P::kTable.lock, P::kSausages[0],
                     P::kTable.selection, P::kSmoke, P::kSparkle, "Sausage"});
}

void build_plates(Engine& e, GameObject& root, US_Manager& us) {
    // The bun's name carries "hotdog": sauces and sausages find it by that word.
    const BunPlates row{L::kPlatePos, L::kPlateSize,       L::kPlateLockSize, L::kBunOnPlateOffset,
                        L::kBunSize,  L::kBunTouchSize,    P::kPlate,         P::kTable.lock,
                        P::kBuns[0],  P::kTable.selection, "hotdog"};
    // Slot k is also the index into the manager's lists: k = 4 is row 1, column 1, the plate at
    // (0.15, -3.25).
    for (int k = 0; k < L::kPlates; ++k) {
        HotDog& hotDog = bun_on_plate<HotDog>(e, root, row, k, us.hotdogPlates, us.hotdogPlateLocks);
        GameObject& bun = hotDog.game_object();
        // The sauce and the error mark are children of the bun, so neither can show while the bun
        // is hidden.
        GameObject& sauce = e.create("Sauce", &bun);
        picture(sauce, P::kSauces[0], L::kBunSize, O::kItemOverlay);
        sauce.add<ItemFeel>().shownSound = sound(sauce, "pop", 0.6f);  // a squirt of sauce
        sauce.set_active(false);
        // One entry is added per plate here and one for its bun below, so index k means the same
        // plate in both lists. Skipping an entry would shift all later plates.
        us.hotDogSaucesOnPlates.emplace_back(sauce.get<SpriteRenderer>());
        GameObject& error = e.create("Error", &bun);
        // One order above the sauce, so a sauced bun still shows the mark.
        picture(error, P::kTable.error, {0.6f, 0.6f}, O::kItemOverlay + 1);
        error.set_active(false);
        hotDog.errorObject = &error;
        bun.set_active(false);
        us.hotdogOnPlates.emplace_back(bun.get<SpriteRenderer>());
    }
}

void build_cokes(Engine& e, GameObject& root, US_Manager& us) {
    // One description serves all nine bottles; they differ only in the place taken from
    // `kCokePlacePos`.
    const PlacedItems bottles{"Coke",   P::kCokePlace, L::kCokePlaceSize, L::kCokeOnPlaceOffset,
                              P::kCoke, L::kCokeSize,  L::kCokeTouchSize, P::kTable.selection};
    build_coke_tray(
        e, root, us,
        {L::kCokeTrayPos, L::kCokeTraySize, P::kCokeTray, L::kCokePlacePos, bottles, LevelManager::Orders::COKE});
}

// A sauce bottle standing in its stock: hiding the stock (early levels) takes the bottle away too.
ObjectMotion& build_sauce(Engine& e, GameObject& root, bool yellow, US_Manager& us) {
    GameObject& stock = sprite(e, yellow ? "YellowSauceStock" : "RedSauceStock", root,
                               yellow ? L::kYellowSauceStockPos : L::kRedSauceStockPos, P::kSauceStock,
                               L::kSauceStockSize, O::kStation);
    touch_box(stock, L::kSauceStockSize);
    (yellow ? us.yellowSauceAdd : us.redSauceAdd) = stock.get<SpriteRenderer>();
    // The bottle's parent is the stock, not the root, which is what makes it vanish with the
    // stock.
    GameObject& bottle =
        sprite(e, yellow ? "YellowSauce" : "RedSauce", stock, yellow ? L::kYellowSaucePos : L::kRedSaucePos,
               yellow ? P::kYellowSauceBottle : P::kRedSauceBottle, L::kSauceBottleSize, O::kItem);
    touch_box(bottle, L::kSauceBottleSize);
    ObjectMotion& sauce = bottle.add<ObjectMotion>();
    (yellow ? sauce.isYellowSauce : sauce.isRedSauce) = true;
    // A sauce has no order type of its own; the red and yellow flags tell the two bottles apart.
    sauce.myType = LevelManager::Orders::NONE;
    sauce.mySelection = &selection_ring(e, bottle, L::kSauceBottleSize);
    add_feel(bottle, false);
    return sauce;
}

// Each box is tied to the manager by three member pointers: how many places are filled, how many
// are available, and the method that adds more. A box must be given the three that belong to the
// same item.
void build_boxes(Engine& e, GameObject& root, US_Manager& us) {
    GameObject& buns = sprite(e, "BunBox", root, L::kBunBoxPos, P::kBunBox, L::kBunBoxSize, O::kStation);
    touch_box(buns, L::kBunBoxSize);
    stock_box(buns, us, &US_Manager::platesFilledCount, &US_Manager::totalPlatesAvailable, &US_Manager::AddHotDogBuns);

    GameObject& sausages =
        sprite(e, "SausageBox", root, L::kSausageBoxPos, P::kSausageBox, L::kSausageBoxSize, O::kStation);
    touch_box(sausages, L::kSausageBoxSize);
    stock_box(sausages, us, &US_Manager::grillsFilledCount, &US_Manager::totalGrillsAvailable,
              &US_Manager::AddMoreTikki);

    GameObject& crate = sprite(e, "CokeCrate", root, L::kCokeCratePos, P::kCokeCrate, L::kCokeCrateSize, O::kStation);
    touch_box(crate, L::kCokeCrateSize);
    stock_box(crate, us, &US_Manager::cokesFilled, &US_Manager::totalCokesAvailable, &US_Manager::AddCokeBottles);
    us.cokeAdd = crate.get<SpriteRenderer>();
}

// The position in each list carries meaning, such as sausage 2 being the perfect one, so the
// layout's order must be kept. The entries are appended, so a second call would double the lists.
void set_pictures(US_Manager& us) {
    for (auto p : P::kSausages) us.hotDogTikkiVariations.emplace_back(p);
    for (auto p : P::kBoardHotDogs) us.hotDogOrderVariations.emplace_back(p);
    for (auto p : P::kBuns) us.hotDogVariations.emplace_back(p);
    for (auto p : P::kSauces) us.hotDogSauces.emplace_back(p);
}

}  // namespace

UsStand build_us_stand(Engine& e, const BalanceData& balance) {
    // The welcome sign: dark words on cream.
    const StandTable table{P::kTableCovers[0], P::kTableTops[0], L::kDustbinPos, L::kDustbinSize, L::kCupcakePos,
                           L::kCupcakeSize, P::kTable, "欢迎来到热狗摊！", rgb(0x3B1E17)};
    UsStand out = open_stand<US_Manager>(e, table);
    GameObject& root = *out.root;
    US_Manager& us = *out.manager;
    us.cokePrice = balance.us.cokePrice;
    us.lessBakedHotdog = balance.us.lessBakedHotdog;
    us.perfectHotDog = balance.us.perfectHotDog;
    set_pictures(us);

    build_grills(e, root, us);
    build_plates(e, root, us);
    build_cokes(e, root, us);
    // `build_sauce` returns a reference to the component on the bottle, and the manager keeps its
    // address.
    us.redSauce = &build_sauce(e, root, false, us);
    us.yellowSauce = &build_sauce(e, root, true, us);
    build_boxes(e, root, us);
    finish_stand(e, out, table, &US_Manager::OnClickDustbn);

    // The guided first level uses the first bun and the first sausage: refills fill slot 0 first.
    us.firstHotDog = us.hotdogOnPlates[0]->game_object().get<HotDog>();
    // Slot 0 exists only once `build_grills` has run, just as the bun above needs `build_plates`.
    us.firstTikki = us.grillTikkis[0]->game_object().get<MakeTikki>();
    return out;
}

}  // namespace sk
