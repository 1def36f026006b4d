/*
 * Builds the noodle kitchen as game objects and hands each working part to the China_Manager,
 * which runs them in play. build_china_stand opens the shared table, sets the prices and pictures,
 * adds pans, plates, the soup corner and ingredients, then finishes the stand. The builders share
 * the manager's lists, where position k means place k, while the lock lists start at the first
 * locked place. Most food, plates, bowls and marks are made up front and start hidden, so play
 * switches them on rather than creating them.
 */
#include "content/china/stand.h"

#include <array>
#include <string>

#include "content/canvas.h"
#include "content/china/layout.h"
#include "core/DayPace.h"
#include "content/stand/item_kit.h"
#include "content/stand/stand_table.h"
#include "kitchen/Availability.h"
#include "kitchen/ItemFeel.h"
#include "kitchen/ObjectMotion.h"
#include "kitchen/china/China_Manager.h"
#include "kitchen/china/ChineseUtensils.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/sprite_renderer.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace sk {

namespace L = china_layout;
namespace O = china_layout::order;
namespace K = china_layout::kitchen_order;
namespace P = china_layout::pic;

namespace {

using namespace stand_items;
using Orders = LevelManager::Orders;

// Fixes the stand's selection picture, so callers choose only the size and the drawing order.
GameObject& ring(Engine& e, GameObject& item, Vec2 size, int order) {
    return selection_ring(e, item, size, P::kTable.selection, order);
}

// A hidden part of a utensil or item, drawn at `order`, centred at `offset` from its owner.
SpriteRenderer& part(Engine& e, std::string name, GameObject& owner, Vec3 offset, std::string_view pic, Vec2 size,
                     int order, bool shown = false) {
    // The part is a child of its owner, so `offset` is local and the part travels along when a pan
    // or pot is carried.
    GameObject& o = e.create(std::move(name), &owner);
    o.set_local_position(offset);
    SpriteRenderer& s = picture(o, pic, size, order);
    o.set_active(shown);
    return s;
}

// A game-time tween on `o` (it pauses with the day).
Tween& drop_in(GameObject& o, Tween::Kind kind) {
    // Two settings in one: Scale grows from 0.4 to full size with a slight overshoot in 0.25,
    // while any other kind runs from 0 to 1 without overshoot in 0.6. The callers use the second
    // for Alpha fades.
    Tween& t = o.add<Tween>();
    t.kind = kind;
    t.ease = kind == Tween::Kind::Scale ? Tween::Ease::Back : Tween::Ease::EaseOut;
    t.from = kind == Tween::Kind::Scale ? Vec3{0.4f, 0.4f, 1} : Vec3{0, 0, 0};
    t.to = {1, 1, 1};
    t.duration = kind == Tween::Kind::Scale ? 0.25f : 0.6f;
    t.ignore_time_scale = false;
    return t;
}

// The emitter loops, so once its object is switched on it keeps smoking until it is switched off
// again. It starts off.
ParticleEmitter& smoke_of(Engine& e, GameObject& owner) {
    ParticleEmitter& smoke = effect(e, "Smoke", owner, P::kSmoke, {0.35f, 0.32f, 0.3f, 0.9f}, O::kEffect);
    smoke.rate = 7;
    smoke.loop = true;
    smoke.gravity = 1.5f;
    smoke.speed = 0.8f;
    smoke.spread_degrees = 40;
    smoke.size = 0.34f;
    smoke.game_object().set_active(false);
    return smoke;
}

// Pans and pots share this set of sounds. Call it after the utensil's pictures are in place, as
// both builders do, because the gliding copy is prepared here.
ItemFeel& utensil_feel(GameObject& o) {
    ItemFeel& feel = add_feel(o, false);
    feel.changedSound = sound(o, "pop", 0.5f);
    feel.readySound = sound(o, "happy", 0.5f);
    feel.burntSound = sound(o, "sausage_burn", 0.6f);
    feel.PrepareGlide();  // its gliding copy is built now, not at the first hand-over
    return feel;
}

// The two touch boxes of a utensil: the whole of it at home, only the ladle's tip while carried.
void utensil_boxes(GameObject& o, ChineseUtensils& u, Vec2 full) {
    // The full box starts enabled and the tip box disabled. Keep both registered on the utensil,
    // since it needs the two pointers to change between them.
    u.fullCollider.emplace_back(&touch_box(o, full));
    BoxCollider& tip = touch_box(o, L::kTipTouchSize);
    tip.set_enabled(false);
    u.tipCollider = &tip;
}

// The order of `looks` matters: 0 is resting, 1 carrying food, 2 carrying burnt food. Look 0 is
// also the starting picture. The soup set repeats its full ladle at 2, so the list has three
// entries for pots too.
void ladle(Engine& e, GameObject& o, ChineseUtensils& u, Vec3 offset, const std::array<std::string_view, 3>& looks) {
    u.myImage = &part(e, "Ladle", o, offset, looks[0], L::kLadleSize, K::kLadle, true);
    for (auto p : looks) u.ladleVariations.emplace_back(p);
}

void build_pans(Engine& e, GameObject& root, China_Manager& china) {
    // panPlaces, pans and panUtensil each gain one entry per turn, so index k is the same pan in
    // all three. pansLock skips pan 0, so the lock of pan k is at k - 1: pan 2 has its lock at
    // index 1.
    for (int k = 0; k < L::kPans; ++k) {
        const Vec3 at = L::kPanPos[static_cast<std::size_t>(k)];
        GameObject& stove = sprite(e, numbered("Stove", k), root, at, P::kStove, L::kStoveSize, K::kStove);
        // The place belongs to the stove, not to the pan, so it stays where it is while the pan is
        // carried away.
        Availability& place = stove.add<Availability>();
        place.myPositionInArray = k;
        china.panPlaces.emplace_back(&place);

        // The pan's name carries "pan": the noodles and vegetables find it by that word.
        GameObject& pan = sprite(e, numbered("pan", k), root, at, P::kPan, L::kPanSize, K::kUtensil);
        ChineseUtensils& u = pan.add<ChineseUtensils>();
        u.isPan = true;
        // Works from the timers the new component starts with and overwrites burningTimer. As the
        // old burningTimer is an input, a second call would start from an already changed value.
        u.burningTimer = DayPace::burning_time(u.perfectTimer, u.burningTimer);
        utensil_boxes(pan, u, L::kPanTouchSize);
        SpriteRenderer& food = part(e, "Food", pan, L::kPanFoodOffset, P::kPanFood[0], L::kPanFoodSize, K::kFood);
        u.myFood = &food;
        u.myScale = &drop_in(food.game_object(), Tween::Kind::Scale);
        SpriteRenderer& second =
            part(e, "Second", pan, L::kPanFoodOffset, P::kPanFood[2], L::kPanFoodSize, K::kSecondFood);
        // The second ingredient has its own sprite and tween, so it can drop in without restarting
        // the tween of the first one lying below it.
        u.scaledImage = &drop_in(second.game_object(), Tween::Kind::Scale);
        // Done noodles are drawn over both ingredients, so fading this one sprite in gradually
        // covers them.
        SpriteRenderer& ready = part(e, "Ready", pan, L::kPanFoodOffset, P::kPanFood[3], L::kPanFoodSize, K::kReadyFood);
        u.myReadyFood = &ready;
        u.myAlpha = &drop_in(ready.game_object(), Tween::Kind::Alpha);
        SpriteRenderer& bubbles =
            part(e, "Bubbles", pan, L::kPanFoodOffset, P::kPanBubbles, L::kPanFoodSize, K::kMark);
        bubbles.game_object().add<Animator>().play("pulse");
        u.cookingMark = &bubbles.game_object();
        ladle(e, pan, u, L::kLadleOffset, P::kLadles);
        u.mySelection = &ring(e, pan, L::kPanSize, K::kRing);
        u.Pan_error = &part(e, "Error", pan, {0, 0.1f, 0}, P::kTable.error, {0.6f, 0.6f}, K::kMark).game_object();
        u.mySmoke = &smoke_of(e, pan);
        utensil_feel(pan);
        china.pans.emplace_back(&pan);
        china.panUtensil.emplace_back(&u);
        // Pan 0 is usable from the start and has no lock; the others start hidden.
        if (k >= 1) {
            pan.set_active(false);  // the stand shows the pans its equipment level pays for
            // A locked place's stove stands switched off under its padlock (over the lit one,
            // where the missing pan's ring would be).
            GameObject& lock = sprite(e, numbered("PanLock", k), root, at, P::kTable.lock, L::kPanLockSize, K::kLock);
            // The idle stove is a child of the lock, so it disappears together with the padlock
            // and uncovers the lit stove beneath.
            sprite(e, "IdleStove", lock, at, P::kStoveOff, L::kStoveSize, K::kRing);
            china.pansLock.emplace_back(&upgrade_lock(lock, L::kPanLockSize));
        }
    }
}

// Pots, bowl places and their locks stand behind the bowl stack: the days without soup put the
// whole corner away with it.
void build_soup_corner(Engine& e, GameObject& root, China_Manager& china) {
    GameObject& stack = sprite(e, "BowlStack", root, L::kBowlStackPos, P::kBowlStack, L::kBowlStackSize, O::kStation);
    touch_box(stack, L::kBowlStackSize);
    // Clicking the stack is tied to the manager's bowl counters and AddBowls through member
    // pointers, so renaming or retyping those members must be matched here.
    stock_box(stack, china, &China_Manager::bowlsFilled, &China_Manager::totalBowlsAvailable, &China_Manager::AddBowls);
    china.bowlAdd = stack.get<SpriteRenderer>();

    // Pots and bowls are children of the root, while their locks and the bowl mats are children of
    // the stack. Hiding the stack therefore hides locks and mats only; pots and bowls are switched
    // by their own active state.
    for (int k = 0; k < L::kPots; ++k) {
        const Vec3 at = L::kPotPos[static_cast<std::size_t>(k)];
        // The pot's name carries "pot": the soup vegetables find it by that word.
        GameObject& pot = sprite(e, numbered("pot", k), root, at, P::kPot, L::kPotSize, K::kUtensil);
        // Unlike a pan, whose place is on the stove, a pot carries its own place, so the two share
        // one object and one active state.
        Availability& place = pot.add<Availability>();
        place.myPositionInArray = k;
        china.soupContainerPlaces.emplace_back(&place);
        ChineseUtensils& u = pot.add<ChineseUtensils>();
        u.isSoupContainer = true;
        u.noodlesAdded = true;  // the stock is in; only the vegetables are added in play
        utensil_boxes(pot, u, L::kPotTouchSize);
        // On a pot, myReadyFood is the stock, visible from the start, while myAlpha belongs to the
        // separate soup sprite that fades in over it. On a pan both refer to the same sprite, so
        // code shared by the two kinds must not assume that.
        u.myReadyFood = &part(e, "Inside", pot, L::kPotInsideOffset, P::kPotInside, L::kPotInsideSize, K::kFood, true);
        SpriteRenderer& soup = part(e, "Soup", pot, L::kPotInsideOffset, P::kPotSoup, L::kPotInsideSize, K::kSecondFood);
        u.myAlpha = &drop_in(soup.game_object(), Tween::Kind::Alpha);
        // Here myFood is the vegetables, drawn above stock and soup. A pot is given no second
        // ingredient, cooking bubbles or smoke, unlike a pan.
        SpriteRenderer& veg = part(e, "Veg", pot, L::kPotInsideOffset, P::kPotVeg, L::kPotInsideSize, K::kReadyFood);
        u.myFood = &veg;
        u.myScale = &drop_in(veg.game_object(), Tween::Kind::Scale);
        ladle(e, pot, u, L::kPotLadleOffset, P::kSoupLadles);
        u.mySelection = &ring(e, pot, L::kPotSize, K::kRing);
        u.soup_error = &part(e, "Error", pot, {0, 0.1f, 0}, P::kTable.error, {0.6f, 0.6f}, K::kMark).game_object();
        utensil_feel(pot);
        pot.set_active(false);  // from the first soup day, as many as the equipment level pays for
        china.soupContainer.emplace_back(&pot);
        china.soupUtensils.emplace_back(&u);
        if (k >= 1) {
            // A locked pot place keeps a cold, empty pot under its padlock, as the pans keep their
            // idle stoves: the stand shows what the upgrade would bring.
            GameObject& lock = sprite(e, numbered("PotLock", k), stack, at, P::kTable.lock, L::kPotLockSize, K::kLock);
            // The idle pot is only a faded sprite under the lock, with no touch box or utensil of
            // its own.
            sprite(e, "IdlePot", lock, at, P::kPot, L::kPotSize, K::kUtensil).get<SpriteRenderer>()->color = kFaded;
            china.soupContainerLock.emplace_back(&upgrade_lock(lock, L::kPotLockSize));
        }
    }

    // The first two bowl places are open and the other four get padlocks, so the lock of place k
    // is at k - 2 in bowlsLock: place 5 has index 3.
    for (int k = 0; k < L::kBowls; ++k) {
        const Vec3 at = L::kBowlPos[static_cast<std::size_t>(k)];
        GameObject& mat = sprite(e, numbered("BowlPlace", k), stack, at + L::kBowlPlaceOffset, P::kPlaceMat,
                                 L::kBowlPlaceSize, O::kStation);
        Availability& free = mat.add<Availability>();
        free.myPositionInArray = k;
        china.bowlPlaces.emplace_back(&free);
        if (k >= 2)
            china.bowlsLock.emplace_back(
                &padlock(e, numbered("BowlLock", k), stack, at, P::kTable.lock, L::kBowlLockSize, K::kLock));

        // The bowl's name carries "soupBowl": the pots find it by that word.
        GameObject& bowl = sprite(e, numbered("soupBowl", k), root, at, P::kBowl, L::kBowlSize, O::kItem);
        touch_box(bowl, L::kBowlTouchSize);
        ObjectMotion& item = bowl.add<ObjectMotion>();
        item.isSoupBowl = true;
        item.myType = Orders::NONE;
        // Ties the bowl to the Availability of its own mat, so bowl k belongs to place k wherever
        // the bowl itself is moved.
        item.myParentHolder = &free;
        SpriteRenderer& soup = part(e, "Soup", bowl, {0, 0.06f, 0}, P::kBowlSoup, L::kBowlSize, O::kItemOverlay);
        item.mySoup = &soup.game_object();
        item.soupScale = &drop_in(soup.game_object(), Tween::Kind::Scale);
        // One order below the bowl, so the ring shows around it rather than over it.
        item.mySelection = &ring(e, bowl, L::kBowlSize, O::kItem - 1);
        ItemFeel& bowlFeel = add_feel(bowl, true);
        bowlFeel.shownSound = sound(bowl, "plate_click", 0.7f);
        bowlFeel.PrepareGlide();
        bowl.set_active(false);
        china.bowlImages.emplace_back(bowl.get<SpriteRenderer>());
    }
    // Reads entry 0, so it must follow the loop, and the loop must make at least one bowl.
    china.firstSoupBowl = china.bowlImages[0]->game_object().get<ObjectMotion>();
}

void build_plates(Engine& e, GameObject& root, China_Manager& china) {
    // Slots run along the upper row first: k = 4 gives row 4 / 3 = 1 and column 4 % 3 = 1, the
    // middle of the lower row at (0.75, -3.25). Places 0 and 1 are open; the lock of place k is at
    // k - 2.
    for (int k = 0; k < L::kPlates; ++k) {
        const Vec3 at = L::kPlatePos[static_cast<std::size_t>(k)];
        GameObject& mat = sprite(e, numbered("NoodlePlace", k), root, at, P::kPlaceMat, L::kPlaceSize, O::kStation);
        Availability& free = mat.add<Availability>();
        free.myPositionInArray = k;
        china.noodlePlaces.emplace_back(&free);
        if (k >= 2)
            china.noodlePlatesLock.emplace_back(
                &padlock(e, numbered("PlateLock", k), root, at, P::kTable.lock, L::kPlateLockSize, K::kLock));

        // The plate's name carries "plate": the pans find it by that word.
        GameObject& plate = sprite(e, numbered("plate", k), root, at, P::kPlate, L::kPlateSize, O::kItem);
        plate.get<SpriteRenderer>()->color = kFaded;  // the stand lights the plates it can use
        touch_box(plate, L::kPlateTouchSize);
        ObjectMotion& item = plate.add<ObjectMotion>();
        item.isNoodlesPlate = true;
        item.myType = Orders::NONE;
        item.myParentHolder = &free;
        SpriteRenderer& noodles =
            part(e, "Noodles", plate, {0, 0.05f, 0}, P::kPlateNoodles[0], L::kPlateNoodlesSize, O::kItemOverlay);
        // Noodles are a hidden child of the plate, so they move with it. The picture set here is
        // the plain one; the perfect one is the second entry of noodlesInPlateVariations.
        item.myNoodles = &noodles.game_object();
        item.mySelection = &ring(e, plate, L::kPlateSize, O::kItem - 1);
        ItemFeel& plateFeel = add_feel(plate, true);
        plateFeel.shownSound = sound(plate, "plate_click", 0.7f);
        plateFeel.PrepareGlide();
        plate.set_active(false);
        china.noodlePlates.emplace_back(plate.get<SpriteRenderer>());
        // Filled in step with noodlePlates, so one index gives both a plate's sprite and its
        // motion.
        china.noodlesPlatesMotion.emplace_back(&item);
    }
    GameObject& stack = sprite(e, "PlateStack", root, L::kPlateStackPos, P::kPlateStack, L::kPlateStackSize, O::kStation);
    touch_box(stack, L::kPlateStackSize);
    stock_box(stack, china, &China_Manager::platesFilledCount, &China_Manager::totalPlatesAvailable,
              &China_Manager::AddMorePlates);
}

ObjectMotion& ingredient(Engine& e, GameObject& root, const char* name, Vec3 at, std::string_view pic, Vec2 size) {
    return pickable(e, root, name, at, pic, size, P::kTable.selection);
}

// Each box is told apart by its one flag, not by its name or picture. A new ingredient needs its
// own flag as well as a pointer on the manager.
void build_ingredients(Engine& e, GameObject& root, China_Manager& china) {
    ObjectMotion& noodles = ingredient(e, root, "RawNoodles", L::kRawNoodlesPos, P::kRawNoodles, L::kRawNoodlesSize);
    noodles.isNoodlesToCook = true;
    china.noodles = &noodles;
    ObjectMotion& veg = ingredient(e, root, "NoodleVeg", L::kNoodlesVegPos, P::kNoodlesVeg, L::kNoodlesVegSize);
    veg.isNoodlesVeg = true;
    china.noodlesVeg = &veg;
    ObjectMotion& soupVeg = ingredient(e, root, "SoupVeg", L::kSoupVegPos, P::kSoupVeg, L::kSoupVegSize);
    soupVeg.isSoupVeg = true;
    china.soupVeg = &soupVeg;
}

// The lists keep the order of the layout arrays, so that order is part of the contract: in the pan
// list index 3 is done and 4 is burnt. Reordering the array would show the wrong food.
void set_pictures(China_Manager& china) {
    for (auto p : P::kPanFood) china.noodlesInPanVariations.emplace_back(p);
    for (auto p : P::kPlateNoodles) china.noodlesInPlateVariations.emplace_back(p);
    china.soupContainerVariations.emplace_back(P::kPotInside);
    china.noodlesOrderPicture = P::kBoardNoodles;
    china.soupOrderPicture = P::kBoardSoup;
}

}  // namespace

ChinaStand build_china_stand(Engine& e, const BalanceData& balance) {
    // The welcome sign: gold words on red.
    const StandTable table{P::kTableCovers[0], P::kTableTops[0], L::kDustbinPos, L::kDustbinSize, L::kCupcakePos,
                           L::kCupcakeSize, P::kTable, "欢迎来到面馆！", rgb(0xFFE9A8)};
    // Comes first because it supplies the root and the manager that every builder below writes to.
    ChinaStand out = open_stand<China_Manager>(e, table);
    GameObject& root = *out.root;
    China_Manager& china = *out.manager;
    china.soupPrice = balance.china.soupPrice;
    china.lessBakedNoodlesPrice = balance.china.lessBakedNoodlesPrice;
    china.perfectNoodlesPrice = balance.china.perfectNoodlesPrice;
    set_pictures(china);

    // Each builder fills its own lists on the manager and relies on none of the others. Calling
    // one twice would append a second set and break the match between index and place.
    build_pans(e, root, china);
    build_plates(e, root, china);
    build_soup_corner(e, root, china);
    build_ingredients(e, root, china);
    // Runs last, when the kitchen is complete, with the same table description that opened the
    // stand and the manager's handler for the dustbin.
    finish_stand(e, out, table, &China_Manager::OnClickDustbn);
    return out;
}

}  // namespace sk
