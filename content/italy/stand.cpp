/*
 * Builds the pizza stand's objects once, before play, and leaves a reference to each part the game
 * steers in the manager's fields and lists. Touch handlers run the other way: they call the
 * manager's click and refill methods through a checked reference. Pizzas, bases and bottles are
 * made here in full, one per place, and hidden, so play shows and hides them instead of creating
 * them. Each loop appends in slot order, so entry k of one list belongs with entry k of its
 * sibling lists; the lock lists begin at slot 2. The stand is opened first, then filled, then
 * finished.
 */
#include "content/italy/stand.h"

#include <functional>

#include "content/canvas.h"
#include "content/italy/layout.h"
#include "content/stand/item_kit.h"
#include "content/stand/stand_table.h"
#include "core/DayPace.h"
#include "kitchen/Availability.h"
#include "kitchen/ItemFeel.h"
#include "kitchen/ObjectMotion.h"
#include "kitchen/italy/Italy_Manager.h"
#include "kitchen/italy/Pizza.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/sprite_renderer.h"
#include "platform/ui.h"
#include "specials/TutorialPanel.h"

namespace sk {

namespace L = italy_layout;
namespace O = italy_layout::order;
namespace P = italy_layout::pic;
using namespace stand_items;

namespace {

// The ring sits one drawing order below the item, so the item's picture covers its middle and only
// the rim can show around it.
GameObject& ring(Engine& e, GameObject& item, Vec2 size) {
    return selection_ring(e, item, size, P::kTable.selection, O::kItem - 1);
}

// The topping and cheese overlays of a pizza, hidden until they are put on.
void overlays(Engine& e, GameObject& pizza, Pizza& p, Vec2 size) {
    // Topping, cheese and error mark take three successive drawing orders, so cheese lies over the
    // topping and the error mark over both. Topping and cheese share the pizza's own size, which
    // keeps them aligned with the picture below; the oven pizza and the plate base therefore each
    // pass their own size.
    GameObject& topping = e.create("Topping", &pizza);
    p.myToppings = &picture(topping, P::kToppings[0], size, O::kItemOverlay);
    topping.set_active(false);
    GameObject& cheese = e.create("Cheese", &pizza);
    picture(cheese, P::kCheeseOnBase, size, O::kItemOverlay + 1);
    cheese.set_active(false);
    p.myCheese = &cheese;
    p.mySelection = &ring(e, pizza, size);
    GameObject& error = e.create("Error", &pizza);
    picture(error, P::kTable.error, {0.55f, 0.55f}, O::kItemOverlay + 2);
    error.set_active(false);
    p.error = &error;
}

// Makes each oven with its lock and its one pizza, and ties the pizza to the oven's availability
// and touch box. Only oven 0 starts with the hot picture.
void build_ovens(Engine& e, GameObject& root, Italy_Manager& it) {
    for (int k = 0; k < L::kOvens; ++k) {
        const Vec3 at = L::kOvenPos[static_cast<std::size_t>(k)];
        // The oven's name carries "ovenPlace": a dragged base finds it by that word.
        GameObject& oven = sprite(e, numbered("ovenPlace", k), root, at, k == 0 ? P::kOvenHot : P::kOvenCold,
                                  L::kOvenSize, O::kStation);
        // This one object is shared: the manager finds it in ovenPlaces, and the oven's pizza
        // reaches the same one through myPlate.
        Availability& free = oven.add<Availability>();
        free.myPositionInArray = k;
        free.available = false;  // the stand opens the ovens its equipment level pays for
        BoxCollider& box = touch_box(oven, L::kOvenTouchSize);
        // The touch box starts switched off, in step with the oven being unavailable, so a closed
        // oven takes no touches.
        box.set_enabled(false);
        on_touch(oven, [stand = Ref<Italy_Manager>(&it), k] {
            if (!stand) return;
            // The manager has one click method per oven, so the slot number is turned into a call
            // here. The default branch serves k = 5; a seventh oven would wrongly land there too,
            // so extend the switch along with kOvens.
            switch (k) {
                case 0: stand->OnClickOven1(); break;
                case 1: stand->OnClickOven2(); break;
                case 2: stand->OnClickOven3(); break;
                case 3: stand->OnClickOven4(); break;
                case 4: stand->OnClickOven5(); break;
                default: stand->OnClickOven6(); break;
            }
        });
        it.ovens.emplace_back(oven.get<SpriteRenderer>());
        it.ovenPlaces.emplace_back(&free);
        it.ovenColliders.emplace_back(&box);
        // Ovens 0 and 1 have no lock, so the lock of oven k is entry k - 2: oven 4's lock is
        // ovenLocks[2].
        if (k >= 2)
            it.ovenLocks.emplace_back(
                &padlock(e, numbered("OvenLock", k), root, at, P::kTable.lock, L::kOvenLockSize, O::kLock));

        // The pizza hangs under the root, not under the oven, so its place is worked out in full:
        // oven 0 at (-6.6, -2.3) puts its pizza at (-6.6, -2.52).
        GameObject& pizza = sprite(e, numbered("pizzaOven", k), root, at + L::kPizzaInOvenOffset, P::kPizzas[0],
                                   L::kPizzaInOvenSize, O::kItem);
        touch_box(pizza, L::kPizzaInOvenTouchSize);
        Pizza& p = pizza.add<Pizza>();
        // An oven pizza starts out marked as in the oven, with cheese and with vegetables; the
        // bases on the plates get none of these marks here.
        p.isInOven = p.cheese = p.vegetable = true;
        // The component's own default burning time is an input here and is then overwritten, so
        // this must run once per pizza: a second run would start from the already adjusted value.
        p.burningTimer = DayPace::burning_time(p.perfectTimer, p.burningTimer);
        // For a pizza in the oven, the "plate" is the oven's place, so the same field serves both
        // oven pizzas and plate bases.
        p.myPlate = &free;
        p.myContainerCollider = &box;
        p.myRenderer = pizza.get<SpriteRenderer>();
        overlays(e, pizza, p, L::kPizzaInOvenSize);
        p.mySmoke = &smoke(e, pizza, P::kSmoke, O::kEffect);
        p.pizzaCompletelyBaked = &sparkle(e, pizza, P::kSparkle, O::kEffect);
        // In the oven it crackles; baked, it chirps; burnt, it hisses.
        ItemFeel& feel = add_feel(pizza, true);
        feel.shownSound = sound(pizza, "cooking_Tikki", 0.4f);
        feel.readySound = sound(pizza, "happy", 0.5f);
        feel.burntSound = sound(pizza, "sausage_burn", 0.6f);
        feel.PrepareGlide();  // with six ovens, some are first used late in a busy day
        pizza.set_active(false);
        it.ovenPizzaRenderer.emplace_back(pizza.get<SpriteRenderer>());
        it.ovenPizzas.emplace_back(&p);
    }
}

// Follows the oven pattern, but a plate's touch box stays switched on and its availability keeps
// the component's default; only the faded colour marks it as not yet in use.
void build_plates(Engine& e, GameObject& root, Italy_Manager& it) {
    for (int k = 0; k < L::kPlates; ++k) {
        const Vec3 at = L::kPlatePos[static_cast<std::size_t>(k)];
        GameObject& plate = sprite(e, numbered("plate", k), root, at, P::kPlate, L::kPlateSize, O::kStation);
        plate.get<SpriteRenderer>()->color = kFaded;  // the stand lights the plates it can use
        Availability& free = plate.add<Availability>();
        free.myPositionInArray = k;
        BoxCollider& box = touch_box(plate, L::kPlateSize);
        on_touch(plate, [stand = Ref<Italy_Manager>(&it), k] {
            if (!stand) return;
            switch (k) {
                case 0: stand->OnClickPlate1(); break;
                case 1: stand->OnClickPlate2(); break;
                case 2: stand->OnClickPlate3(); break;
                case 3: stand->OnClickPlate4(); break;
                case 4: stand->OnClickPlate5(); break;
                default: stand->OnClickPlate6(); break;
            }
        });
        it.pizzaPlates.emplace_back(plate.get<SpriteRenderer>());
        it.plateColliders.emplace_back(&box);
        // As with the ovens, the lock list is shifted by two: plate 2's lock is
        // pizzaPlateLocks[0].
        if (k >= 2)
            it.pizzaPlateLocks.emplace_back(
                &padlock(e, numbered("PlateLock", k), root, at, P::kTable.lock, L::kPlateLockSize, O::kLock));

        // The base's name carries "pizza": toppings and cheese find it by that word.
        GameObject& base =
            sprite(e, numbered("pizza", k), root, at + L::kBaseOnPlateOffset, P::kPizzas[0], L::kBaseSize, O::kItem);
        touch_box(base, L::kBaseTouchSize);
        Pizza& p = base.add<Pizza>();
        p.myPlate = &free;
        p.myContainerCollider = &box;
        p.myRenderer = base.get<SpriteRenderer>();
        overlays(e, base, p, L::kBaseSize);
        ItemFeel& feel = add_feel(base, true);
        feel.shownSound = sound(base, "plate_click", 0.7f);
        feel.PrepareGlide();
        // A topping or the cheese lands with a soft pop.
        p.myToppings->game_object().add<ItemFeel>().shownSound = sound(p.myToppings->game_object(), "pop", 0.6f);
        // Topping and cheese are separate objects with their own feel, so each makes its sound
        // when it is shown, apart from the base's plate click.
        p.myCheese->add<ItemFeel>().shownSound = sound(*p.myCheese, "pop", 0.6f);
        base.set_active(false);
        it.pizzaOnPlates.emplace_back(base.get<SpriteRenderer>());
    }
}

ObjectMotion& topping(Engine& e, GameObject& root, const char* name, Vec3 at, std::string_view pic, Vec2 size) {
    return pickable(e, root, name, at, pic, size, P::kTable.selection);
}

// The three ingredients are the same kind of draggable object; the single flag set on each is what
// tells them apart. A new ingredient needs its own flag as well as its own picture.
void build_toppings(Engine& e, GameObject& root, Italy_Manager& it) {
    ObjectMotion& veg = topping(e, root, "Vegetables", L::kVegPos, P::kVegBowl, L::kBowlSize);
    veg.isPizzaVeg = true;
    it.vegetables = &veg;
    ObjectMotion& meat = topping(e, root, "Meat", L::kMeatPos, P::kMeatBowl, L::kBowlSize);
    meat.isPizzaNonVeg = true;
    it.nonVeg = &meat;
    // The meat is held twice, as a draggable and as a renderer, and the sign is an object of its
    // own: hiding the bowl's picture does not hide the sign.
    it.nonVegAdd = meat.game_object().get<SpriteRenderer>();
    ObjectMotion& cheese = topping(e, root, "CheeseBlock", L::kCheesePos, P::kCheese, L::kCheeseSize);
    cheese.isCheese = true;
    it.cheese = &cheese;
    it.nonvegflag = &sprite(e, "MeatSign", root, L::kMeatSignPos, P::kMeatSign, L::kMeatSignSize, O::kItemOverlay);
}

void build_cokes(Engine& e, GameObject& root, Italy_Manager& it) {
    for (int k = 0; k < L::kCokePlaces; ++k) {
        const Vec3 at = L::kCokePlacePos[static_cast<std::size_t>(k)];
        GameObject& place = sprite(e, numbered("CokePlace", k), root, at, P::kCokePlace, L::kCokePlaceSize, O::kStation);
        place.get<SpriteRenderer>()->color = kFaded;  // the stand lights the places it can use
        Availability& free = place.add<Availability>();
        free.myPositionInArray = k;
        it.cokePlaces.emplace_back(&free);
        // Coke locks also start at place 2, and are raised to where the bottle would stand: place
        // 3 at height -3.35 has its lock at -3.13, stored as cokePlaceLocks[1].
        if (k >= 2)
            it.cokePlaceLocks.emplace_back(&upgrade_lock(sprite(e, numbered("CokeLock", k), root, at + L::kCokeLockOffset,
                                                                P::kTable.lock, L::kCokeLockSize, O::kLock),
                                                         L::kCokeLockSize));

        GameObject& bottle =
            sprite(e, numbered("Coke", k), root, at + L::kCokeOnPlaceOffset, P::kCokes[0], L::kCokeSize, O::kItem);
        touch_box(bottle, L::kCokeTouchSize);
        ObjectMotion& coke = bottle.add<ObjectMotion>();
        coke.isCoke = true;
        // The order type and the holder are set on every bottle: the first says which order it can
        // fill, the second which place it stands on.
        coke.myType = LevelManager::Orders::ITALY_COKE;
        coke.myParentHolder = &free;
        coke.mySelection = &ring(e, bottle, L::kCokeSize);
        add_feel(bottle, true).PrepareGlide();
        bottle.set_active(false);
        it.cokeBottles.emplace_back(bottle.get<SpriteRenderer>());
    }
    GameObject& fridge = sprite(e, "Fridge", root, L::kFridgePos, P::kFridge, L::kFridgeSize, O::kStation);
    touch_box(fridge, L::kFridgeSize);
    ItemFeel& feel = add_feel(fridge, false);
    // The touch handler below reports the outcome itself, so the picked sound is removed to keep
    // it from sounding as well.
    feel.pickedSound.reset();
    on_touch(fridge, [stand = Ref<Italy_Manager>(&it), feel = Ref<ItemFeel>(&feel)] {
        if (!stand) return;
        // The count must be read before the call, since the difference is the only sign of
        // success: 2 then 3 reports Changed, 2 then 2 reports Refused.
        const std::int32_t before = stand->cokesFilled;
        stand->AddCokeBottlesFromFridge();
        if (feel) feel->Report(stand->cokesFilled > before ? ItemEvent::Changed : ItemEvent::Refused);
    });
    // The bottles are children of the fridge, yet their places include the fridge's own position:
    // bottle 0 goes to (8.25 - 0.22, -2.75 + 0.55), which is (8.03, -2.2). The bottle list and the
    // flag list grow together and must stay equally long.
    for (int k = 0; k < L::kCokePlaces; ++k) {
        GameObject& b = sprite(e, numbered("FridgeBottle", k), fridge,
                               L::kFridgePos + L::kFridgeBottleOffsets[static_cast<std::size_t>(k)], P::kFridgeBottle,
                               L::kFridgeBottleSize, O::kStation + 1);
        b.set_active(false);
        it.frideBottles.emplace_back(&b);
        it.fridePlaces.push_back(true);
    }
    fridge.set_active(false);  // the stand shows it when it is bought and the day sells cokes
    it.cokeFridge = &fridge;
}

// A stock refills one place per touch. It bumps when it gives something, and shakes with a "hm"
// when the touch gave nothing (the stand is full, or the guide waits for another touch).
void stock(GameObject& box, Italy_Manager& it, std::function<std::int32_t(const Italy_Manager&)> filled,
           void (Italy_Manager::*refill)()) {
    ItemFeel& feel = add_feel(box, false);
    feel.pickedSound.reset();
    // The handler outlives this call, so it takes over the counting function by move and keeps
    // references it can test instead of plain ones.
    on_touch(box, [stand = Ref<Italy_Manager>(&it), refill, filled = std::move(filled), feel = Ref<ItemFeel>(&feel)] {
        if (!stand) return;
        const std::int32_t before = filled(*stand);
        (stand.get()->*refill)();
        // Tested only after the refill, so a missing feel costs the bump or shake but not the
        // refill itself.
        if (!feel) return;
        feel->Report(filled(*stand) > before ? ItemEvent::Changed : ItemEvent::Refused);
    });
}

// Each stock is given the count its refill raises. For the crate with a fridge that is a sum: 4
// cokes out and 1 in the fridge becoming 2 moves it from 5 to 6, so the touch counts as a success
// although no place was filled.
void build_stocks(Engine& e, GameObject& root, Italy_Manager& it) {
    GameObject& dough = sprite(e, "Dough", root, L::kDoughPos, P::kDough, L::kDoughSize, O::kStation);
    touch_box(dough, L::kDoughSize);
    stock(dough, it, [](const Italy_Manager& s) { return s.platesFilledCount; }, &Italy_Manager::AddMoreBases);

    GameObject& crate = sprite(e, "CokeCrate", root, L::kCokeCratePos, P::kCokeCrate, L::kCokeCrateSize, O::kStation);
    touch_box(crate, L::kCokeCrateSize);
    // With the fridge in use the crate fills the fridge; either way something was put out.
    stock(crate, it, [](const Italy_Manager& s) { return s.cokesFilled + (s.hasFridge ? s.fridgeFilledCount : 0); },
          &Italy_Manager::AddCokeBottles);
    it.cokeAdd = crate.get<SpriteRenderer>();
}

// The manager picks these pictures by position, so the order in the layout arrays is part of the
// contract: toppings are vegetables then meat, cokes are plain then chilled.
void set_pictures(Italy_Manager& it) {
    for (auto p : P::kPizzas) it.pizzaBakedVariations.emplace_back(p);
    for (auto p : P::kBoardPizzas) it.pizzaDot.emplace_back(p);
    for (auto p : P::kToppings) it.pizzaToppings.emplace_back(p);
    for (auto p : P::kCokes) it.cokeBottlesSprites.emplace_back(p);
    it.ovenHot = std::string(P::kOvenHot);
}

}  // namespace

// The builders need the root and manager that open_stand makes, so it comes first. The guided
// level's links at the end read entry 0 of lists the builders fill, so they must stay after them.
ItalyStand build_italy_stand(Engine& e, const BalanceData& balance) {
    // The welcome sign: dark words on cream.
    const StandTable table{P::kTableCovers[0], P::kTableTops[0], L::kDustbinPos, L::kDustbinSize, L::kCupcakePos,
                           L::kCupcakeSize, P::kTable, "欢迎来到披萨摊！", rgb(0x3B1E17)};
    ItalyStand out = open_stand<Italy_Manager>(e, table);
    GameObject& root = *out.root;
    Italy_Manager& it = *out.manager;
    it.cokePrice = balance.italy.cokePrice;
    it.lessBakedPizza = balance.italy.lessBakedPizza;
    it.perfectPizza = balance.italy.perfectPizza;
    set_pictures(it);

    build_ovens(e, root, it);
    build_plates(e, root, it);
    build_toppings(e, root, it);
    build_cokes(e, root, it);
    build_stocks(e, root, it);
    finish_stand(e, out, table, &Italy_Manager::OnClickDustbin);

    // The guided first level uses the first base and the first oven: refills fill slot 0 first.
    it.firstPizza = it.pizzaOnPlates[0]->game_object().get<Pizza>();
    // The guided oven's place and pizza both come from entry 0, which keeps them a matching pair.
    it.firstOvenAvailabe = it.ovenPlaces[0];
    it.firstOvenPizza = it.ovenPizzas[0];
    return out;
}

}  // namespace sk
