/*
 * Assembles kitchen objects for a stand from small steps: create an object under a parent, give it
 * a picture, then a touch box, sounds, a glow ring or an action. The larger builders call the
 * smaller ones, so sizes and draw orders pass down from the caller to the renderers. What appears
 * only at certain moments is built switched off and waits for other code to show it. The returned
 * references and pointers let callers finish the wiring, such as order types or the stand's own
 * fields.
 */
#include "content/stand/item_kit.h"

#include <utility>

#include "kitchen/DustbinCharge.h"

#include "content/canvas.h"
#include "content/stand/layout.h"
#include "kitchen/Availability.h"
#include "core/Stand.h"
#include "kitchen/ItemFeel.h"
#include "kitchen/ObjectMotion.h"
#include "kitchen/OnClickObject.h"
#include "menu/UpgradeLock.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/sprite_renderer.h"
#include "platform/ui.h"

namespace sk::stand_items {

namespace {

// Ring size relative to the item's picture: an item 0.8 wide gets a ring 1.0 wide, so 0.1 of glow
// shows on each side.
constexpr float kSelectionGrow = 1.25f;

}  // namespace

std::string numbered(std::string_view base, int i) { return std::string(base) + std::to_string(i); }

SpriteRenderer& picture(GameObject& o, std::string_view name, Vec2 size, int order) {
    SpriteRenderer& s = o.add<SpriteRenderer>(name);
    s.size = size;
    s.order = order;
    return s;
}

// `world` is a world point even though the object hangs under `parent`, so callers need not
// subtract the parent's position.
GameObject& sprite(Engine& e, std::string name, GameObject& parent, Vec3 world, std::string_view pic, Vec2 size,
                   int order) {
    GameObject& o = e.create(std::move(name), &parent);
    o.set_position(world);
    picture(o, pic, size, order);
    return o;
}

BoxCollider& touch_box(GameObject& o, Vec2 size) {
    BoxCollider& b = o.add<BoxCollider>();
    b.size = size;
    return b;
}

// The ring is a child of the item, so it follows a drag without further code. The callers here
// pass an order one below the item's, which keeps the glow behind the picture.
GameObject& selection_ring(Engine& e, GameObject& item, Vec2 itemSize, std::string_view pic, int order) {
    GameObject& ring = e.create("Selection", &item);
    picture(ring, pic, itemSize * kSelectionGrow, order);
    ring.set_active(false);
    return ring;
}

// Sets only the look. Rate, burst, speed and looping stay at the emitter's defaults until the
// caller changes them.
ParticleEmitter& effect(Engine& e, std::string name, GameObject& parent, std::string_view pic, Rgba color, int order) {
    GameObject& o = e.create(std::move(name), &parent);
    ParticleEmitter& p = o.add<ParticleEmitter>();
    p.set_picture(pic);
    p.color = color;
    p.order = order;
    return p;
}

ParticleEmitter& smoke(Engine& e, GameObject& parent, std::string_view pic, int order) {
    ParticleEmitter& s = effect(e, "Smoke", parent, pic, {0.35f, 0.32f, 0.3f, 0.9f}, order);
    s.rate = 6;
    s.loop = true;
    s.gravity = 1.5f;
    s.speed = 0.8f;
    s.spread_degrees = 40;
    s.size = 0.3f;
    // The emitter loops, so the object's active flag is what turns the smoke on and off.
    s.game_object().set_active(false);
    return s;
}

// Unlike the smoke, this is a single burst of 10 particles and its object stays active.
ParticleEmitter& sparkle(Engine& e, GameObject& parent, std::string_view pic, int order) {
    ParticleEmitter& p = effect(e, "Baked", parent, pic, {1, 0.9f, 0.4f, 1}, order);
    p.burst = 10;
    p.speed = 1.5f;
    p.gravity = 0;
    return p;
}

Ref<AudioSource> sound(GameObject& o, std::string_view clip, float volume) {
    AudioSource& s = o.add<AudioSource>(clip);
    s.volume = volume;
    return &s;
}

// Puts two audio sources on the same item, so each is reached through its own reference in the
// feel and not by looking up the component type. A caller that wants a silent pick resets
// `pickedSound` afterwards, as stock_box does.
ItemFeel& add_feel(GameObject& item, bool popOnShow) {
    ItemFeel& f = item.add<ItemFeel>();
    f.popOnShow = popOnShow;
    f.pickedSound = sound(item, "pop", 0.6f);
    f.refusedSound = sound(item, "grunt", 0.45f);
    return f;
}

OnClickObject& on_touch(GameObject& o, std::function<void()> action) {
    OnClickObject& c = o.add<OnClickObject>();
    c.onClick.push_back(std::move(action));
    return c;
}

// The plate is a child of the text, so switching the text object on or off takes both along. The
// label draws one order above the plate to stay readable.
PenaltyText add_penalty_text(Engine& e, GameObject& root, Vec3 at, Vec2 plateSize, std::string_view platePicture,
                             int order) {
    GameObject& text = e.create("DustbinText", &root);
    text.set_position(at);
    WorldText& label = text.add<WorldText>();
    label.set_text("-10");
    label.height = 0.55f;
    label.color = rgb(0xFF7A66);  // light red on a dark plate, which reads on any table cover
    label.order = order + 1;
    GameObject& plate = e.create("Plate", &text);
    picture(plate, platePicture, plateSize, order);
    auto& words = text.add<DustbinCharge>();
    words.label = &label;
    // Read after set_position, so the resting place is the final world point; the same point is
    // returned to the caller.
    words.home = text.position();
    text.set_active(false);
    return {&text, &label, text.position()};
}

GameObject& upgrade_lock(GameObject& lock, Vec2 size) {
    touch_box(lock, size);
    lock.add<UpgradeLock>();
    return lock;
}

GameObject& padlock(Engine& e, std::string name, GameObject& parent, Vec3 world, std::string_view pic, Vec2 size,
                    int order) {
    return upgrade_lock(sprite(e, std::move(name), parent, world, pic, size, order), size);
}

// The penalty hangs under `root`, not under the bin, and its offset is added in world units: a bin
// at (3, -2) with offset (0, 1) puts the text at (3, -1).
Dustbin add_dustbin(Engine& e, GameObject& root, Vec3 at, Vec2 size, std::string_view pic, Vec3 penaltyOffset,
                    Vec2 penaltyPlateSize, std::function<void()> onTouch) {
    namespace O = stand_layout::order;
    GameObject& bin = sprite(e, "dustbin", root, at, pic, size, O::kStation);
    touch_box(bin, size);
    on_touch(bin, std::move(onTouch));
    return {&bin, add_penalty_text(e, root, at + penaltyOffset, penaltyPlateSize, stand_layout::pic::kAmountPlate,
                                   O::kEffect)};
}

ObjectMotion& pickable(Engine& e, GameObject& root, std::string name, Vec3 at, std::string_view pic, Vec2 size,
                       std::string_view selectionPic) {
    namespace O = stand_layout::order;
    GameObject& o = sprite(e, std::move(name), root, at, pic, size, O::kItem);
    touch_box(o, size);
    ObjectMotion& item = o.add<ObjectMotion>();
    // Starts with no order type. add_cupcake leaves it so and marks its item with `isCupCake`
    // instead.
    item.myType = LevelManager::Orders::NONE;
    item.mySelection = &selection_ring(e, o, size, selectionPic, O::kItem - 1);
    add_feel(o, false);
    return item;
}

// Place and item are siblings under `root`, so hiding the item leaves its empty place in view.
// With base "Cup" and k = 2 they are named "CupPlace2" and "Cup2". The place's flag goes out
// through `freeOut`, and the item keeps a link to that same flag.
ObjectMotion& placed_item(Engine& e, GameObject& root, const PlacedItems& row, int k, Vec3 at, Availability*& freeOut) {
    namespace O = stand_layout::order;
    GameObject& place =
        sprite(e, numbered(std::string(row.base) + "Place", k), root, at, row.placePic, row.placeSize, O::kStation);
    Availability& free = place.add<Availability>();
    free.myPositionInArray = k;
    freeOut = &free;
    GameObject& item = sprite(e, numbered(row.base, k), root, at + row.onPlace, row.itemPic, row.itemSize, O::kItem);
    // The touch area has its own size, so a thin item can be easier to hit, while the ring below
    // follows the picture's size.
    touch_box(item, row.itemTouchSize);
    ObjectMotion& motion = item.add<ObjectMotion>();
    motion.myParentHolder = &free;
    motion.mySelection = &selection_ring(e, item, row.itemSize, row.selectionPic, O::kItem - 1);
    // Grows in on showing, because the item is hidden now and appears when its place is filled.
    add_feel(item, true).PrepareGlide();
    item.set_active(false);
    return motion;
}

ObjectMotion& add_cupcake(Engine& e, GameObject& root, Vec3 at, Vec2 size, std::string_view pic,
                          std::string_view selectionPic, std::string_view sparklePic) {
    ObjectMotion& cake = pickable(e, root, "Cupcake", at, pic, size, selectionPic);
    cake.isCupCake = true;
    cake.newCupcakeCame =
        &effect(e, "NewCupcake", cake.game_object(), sparklePic, {1, 0.8f, 0.9f, 1}, stand_layout::order::kEffect);
    return cake;
}

GameObject& add_welcome_sign(Engine& e, GameObject& root, Vec3 at, std::string_view text, Rgba textColor,
                             std::string_view signPic, Vec2 signSize) {
    namespace O = stand_layout::order;
    GameObject& hint = e.create("StartingText", &root);
    hint.set_position(at);
    WorldText& words = hint.add<WorldText>();
    words.set_text(text);
    words.height = 0.5f;
    words.color = textColor;
    words.order = O::kStation + 1;
    GameObject& sign = e.create("Sign", &hint);
    // Relative to the words, so the sign moves and hides with them.
    sign.set_local_position({0, 0.02f, 0});
    picture(sign, signPic, signSize, O::kStation);
    hint.set_active(false);
    return hint;
}

void add_special_item_objects(Engine& e, GameObject& root, Stand& stand, const SpecialItemPictures& pictures) {
    namespace L = stand_layout;
    // Each special item gets a picture and a touch box but no click action here. The lambda
    // captures by reference, which is fine as it is used only within this call.
    auto special = [&](const char* name, Vec3 at, std::string_view pic, Vec2 size) {
        GameObject& o = sprite(e, name, root, at, pic, size, L::order::kStation);
        touch_box(o, size);
        o.set_active(false);  // the stand shows the items the player owns
        return &o;
    };
    stand.Radio = special("Radio", L::kRadioPos, pictures.radio, L::kRadioSize);
    stand.whistle = special("Whistle", L::kWhistlePos, pictures.whistle, L::kWhistleSize);
    stand.Bell = special("Bell", L::kBellPos, pictures.bell, L::kBellSize);
    stand.handcuff = special("Handcuff", L::kHandcuffPos, pictures.handcuffs, L::kHandcuffSize);
}

}  // namespace sk::stand_items
