#pragma once
// The plates of a stand that serves in buns (hot dogs, burgers): each plate faded until the stand
// can use it, a padlock over the plates past the second, and the bun that waits on it for its
// sausage or patty.
#include <span>
#include <string_view>
#include <vector>

#include "content/stand/item_kit.h"
#include "content/stand/layout.h"
#include "kitchen/Availability.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/sprite_renderer.h"

namespace sk::stand_items {

struct BunPlates {
    std::span<const Vec3> plates;  // where each plate stands
    Vec2 plateSize, lockSize;
    Vec3 bunOffset;  // the bun relative to its plate
    Vec2 bunSize, bunTouchSize;
    std::string_view platePic, lockPic, bunPic, selectionPic;
    std::string_view bunName;  // "hotdog", "burger": what goes on a bun finds it by that word
};

// Plate `k` into `plates` (its padlock into `locks`) and its bun, hidden, whose `Item` knows its
// plate and glow ring. The bun clicks onto its plate when it comes; its gliding copy is built now,
// not at the first hand-over.
template <class Item>
Item& bun_on_plate(Engine& e, GameObject& root, const BunPlates& row, int k, std::vector<Ref<SpriteRenderer>>& plates,
                   std::vector<Ref<GameObject>>& locks) {
    namespace O = stand_layout::order;
    const Vec3 at = row.plates[static_cast<std::size_t>(k)];
    GameObject& plate = sprite(e, numbered("Plate", k), root, at, row.platePic, row.plateSize, O::kStation);
    plate.get<SpriteRenderer>()->color = kFaded;  // the stand lights the plates it can use
    Availability& plateFree = plate.add<Availability>();
    plateFree.myPositionInArray = k;
    plates.emplace_back(plate.get<SpriteRenderer>());
    if (k >= 2)
        locks.emplace_back(&padlock(e, numbered("PlateLock", k), root, at, row.lockPic, row.lockSize, O::kLock));

    GameObject& bun = sprite(e, numbered(row.bunName, k), root, at + row.bunOffset, row.bunPic, row.bunSize, O::kItem);
    touch_box(bun, row.bunTouchSize);
    Availability& bunFree = bun.add<Availability>();
    bunFree.myPositionInArray = k;
    Item& item = bun.add<Item>();
    item.myPlate = &plateFree;
    item.mySelection = &selection_ring(e, bun, row.bunSize, row.selectionPic, O::kItem - 1);
    ItemFeel& feel = add_feel(bun, true);
    feel.shownSound = sound(bun, "plate_click", 0.7f);
    feel.PrepareGlide();
    return item;
}

}  // namespace sk::stand_items
