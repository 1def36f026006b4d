#pragma once
// Small builders every stand's kitchen is made of: a picture on an object, a sprite object, a touch
// box, the glow ring of a picked item, a particle effect, an item's sounds and feel, a touch action,
// and the "-N" that floats over the dustbin when food is thrown away.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "kitchen/ItemFeel.h"
#include "platform/gfx/draw_list.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "specials/TutorialPanel.h"

namespace sk {

class AudioSource;
class Availability;
class BoxCollider;
class Engine;
class GameObject;
class ObjectMotion;
class OnClickObject;
class ParticleEmitter;
class SpriteRenderer;
class Stand;
class WorldText;

namespace stand_items {

inline constexpr Rgba kFaded{1, 1, 1, 0.5f};  // places the stand cannot use yet

std::string numbered(std::string_view base, int i);
SpriteRenderer& picture(GameObject& o, std::string_view name, Vec2 size, int order);
// A new object at a world point under `parent`, showing `pic`.
GameObject& sprite(Engine& e, std::string name, GameObject& parent, Vec3 world, std::string_view pic, Vec2 size,
                   int order);
BoxCollider& touch_box(GameObject& o, Vec2 size);
// The glow ring of a picked item: a hidden child drawn at `order`, a little larger than the item.
GameObject& selection_ring(Engine& e, GameObject& item, Vec2 itemSize, std::string_view pic, int order);
ParticleEmitter& effect(Engine& e, std::string name, GameObject& parent, std::string_view pic, Rgba color, int order);
// Smoke that rises from something burnt, hidden until it burns.
ParticleEmitter& smoke(Engine& e, GameObject& parent, std::string_view pic, int order);
// A short sparkle when something is done.
ParticleEmitter& sparkle(Engine& e, GameObject& parent, std::string_view pic, int order);
// One sound of an item's feel: a source of its own on the item, playing a sound of the bank.
Ref<AudioSource> sound(GameObject& o, std::string_view clip, float volume);
// Every item answers a pick with a soft pop and a refused touch or drop with a low "hm"; items
// that come and go (refills) grow in when they appear.
ItemFeel& add_feel(GameObject& item, bool popOnShow);
OnClickObject& on_touch(GameObject& o, std::function<void()> action);

// A stock that puts out one item per touch (`refill` on the stand). It bumps when it gave
// something, and shakes with a "hm" when the touch gave nothing (the stand is full, or the guide
// waits for another touch).
template <class StandT>
void stock_box(GameObject& box, StandT& stand, std::int32_t std::type_identity_t<StandT>::*filled,
               std::int32_t std::type_identity_t<StandT>::* /*total*/, void (StandT::*refill)()) {
    ItemFeel& feel = add_feel(box, false);
    feel.pickedSound.reset();
    on_touch(box, [owner = Ref<StandT>(&stand), refill, filled, feel = Ref<ItemFeel>(&feel)] {
        if (!owner) return;
        StandT& s = *owner;
        const std::int32_t before = s.*filled;
        (s.*refill)();
        if (!feel) return;
        feel->Report(s.*filled > before ? ItemEvent::Changed : ItemEvent::Refused);
    });
}

// The floating penalty over the dustbin. The HUD shows and hides it: the scene gives these to the
// UIManager's `dustbin_textparent`, `dustbin_text` and `dustbintextintialposition`.
struct PenaltyText {
    GameObject* parent = nullptr;
    WorldText* text = nullptr;
    Vec3 initialPosition;
};
PenaltyText add_penalty_text(Engine& e, GameObject& root, Vec3 at, Vec2 plateSize, std::string_view platePicture,
                             int order);

// A padlock over equipment not bought yet: touching it opens the upgrades hub over the day.
GameObject& upgrade_lock(GameObject& lock, Vec2 size);
// A new padlock at a world point under `parent`, showing `pic` (an upgrade_lock of that size).
GameObject& padlock(Engine& e, std::string name, GameObject& parent, Vec3 world, std::string_view pic, Vec2 size,
                    int order);

// The dustbin of a stand at `at` with its touch action, and its penalty text just above it.
struct Dustbin {
    GameObject* bin = nullptr;
    PenaltyText penalty;
};
Dustbin add_dustbin(Engine& e, GameObject& root, Vec3 at, Vec2 size, std::string_view pic, Vec3 penaltyOffset,
                    Vec2 penaltyPlateSize, std::function<void()> onTouch);

// Hands the dustbin to the stand (`stand.dustbin`, touching it runs `onTouch`) and to the scene's
// record `out` (`dustbin`, `dustbinTextParent`, `dustbinText`, `dustbinTextInitialPosition`).
template <class StandT, class Out>
void place_dustbin(Engine& e, GameObject& root, StandT& stand, Out& out, Vec3 at, Vec2 size, std::string_view pic,
                   Vec3 penaltyOffset, Vec2 penaltyPlateSize, void (StandT::*onTouch)()) {
    const Dustbin d = add_dustbin(e, root, at, size, pic, penaltyOffset, penaltyPlateSize,
                                  [owner = Ref<StandT>(&stand), onTouch] {
                                      if (owner) (owner.get()->*onTouch)();
                                  });
    stand.dustbin = d.bin;
    out.dustbin = d.bin;
    out.dustbinTextParent = d.penalty.parent;
    out.dustbinText = d.penalty.text;
    out.dustbinTextInitialPosition = d.penalty.initialPosition;
}

// Something the player picks from the stand and drags (an ingredient, the cupcake): its picture,
// touch box, glow ring and feel.
ObjectMotion& pickable(Engine& e, GameObject& root, std::string name, Vec3 at, std::string_view pic, Vec2 size,
                       std::string_view selectionPic);
// A row of things that stand on rings of the counter (bottles, fries packs): place k is called
// `base` + "Place" + k and carries the free flag, its item `base` + k stands on it, hidden until
// the stand fills the place, and glides when it is handed over.
struct PlacedItems {
    std::string_view base;
    std::string_view placePic;
    Vec2 placeSize;
    Vec3 onPlace;  // the item relative to its place
    std::string_view itemPic;
    Vec2 itemSize, itemTouchSize;
    std::string_view selectionPic;
};
ObjectMotion& placed_item(Engine& e, GameObject& root, const PlacedItems& row, int k, Vec3 at, Availability*& freeOut);

// The cupcake, which sparkles when a new one comes.
ObjectMotion& add_cupcake(Engine& e, GameObject& root, Vec3 at, Vec2 size, std::string_view pic,
                          std::string_view selectionPic, std::string_view sparklePic);
// The welcome on its sign at the front of the table top, where no order board covers it; hidden
// until the guided start shows it.
GameObject& add_welcome_sign(Engine& e, GameObject& root, Vec3 at, std::string_view text, Rgba textColor,
                             std::string_view signPic, Vec2 signSize);

// The bell, radio, whistle and handcuffs on the stand's corners (hidden: the stand shows the ones
// the player owns), given to `stand`.
struct SpecialItemPictures {
    std::string_view radio, whistle, bell, handcuffs;
};
void add_special_item_objects(Engine& e, GameObject& root, Stand& stand, const SpecialItemPictures& pictures);

}  // namespace stand_items
}  // namespace sk
