#pragma once
// The row of grills of a stand that grills (hot dogs, burgers): each grill with its two places and
// the item that cooks on each, the grills past the first switched off under a padlock that opens
// the upgrades hub. The stand gets `grills`, `grillLocks`, `grillPlaces` and `grillTikkis`.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "content/stand/item_kit.h"
#include "content/stand/layout.h"
#include "core/DayPace.h"
#include "kitchen/Availability.h"
#include "kitchen/MakeTikki.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/sprite_renderer.h"

namespace sk::stand_items {

struct GrillRow {
    std::span<const Vec3> grills;  // where each grill stands
    std::span<const Vec3> places;  // two a grill, in grill order
    Vec2 grillSize, placeSize, lockSize, itemSize, itemTouchSize;
    std::string_view grillPic, placePic, lockPic, itemPic, selectionPic, smokePic, sparklePic;
    std::string_view itemName;  // "Sausage", "Patty": the items are named this and their place number
};

template <class StandT>
void build_grill_row(Engine& e, GameObject& root, StandT& stand, const GrillRow& row) {
    namespace O = stand_layout::order;
    for (std::size_t g = 0; g < row.grills.size(); ++g) {
        const Vec3 at = row.grills[g];
        GameObject& grill = sprite(e, numbered("Grill", static_cast<int>(g)), root, at, row.grillPic, row.grillSize,
                                   O::kStation);
        stand.grills.emplace_back(&grill);
        if (g == 0) continue;
        grill.set_active(false);  // the stand shows the grills its equipment level pays for
        GameObject& lock =
            sprite(e, numbered("GrillLock", static_cast<int>(g)), root, at, row.lockPic, row.lockSize, O::kLock);
        GameObject& idle = sprite(e, "IdleGrill", lock, at, row.grillPic, row.grillSize, O::kStation);
        idle.get<SpriteRenderer>()->color = kFaded;
        stand.grillLocks.emplace_back(&upgrade_lock(lock, row.lockSize));
    }
    for (std::size_t k = 0; k < row.places.size(); ++k) {
        const Vec3 at = row.places[k];
        GameObject& place = sprite(e, numbered("GrillPlace", static_cast<int>(k)), *stand.grills[k / 2], at,
                                   row.placePic, row.placeSize, O::kStation + 1);
        Availability& free = place.add<Availability>();
        free.myPositionInArray = static_cast<int>(k);
        stand.grillPlaces.emplace_back(&free);

        GameObject& item =
            sprite(e, numbered(row.itemName, static_cast<int>(k)), root, at, row.itemPic, row.itemSize, O::kItem);
        touch_box(item, row.itemTouchSize);
        MakeTikki& tikki = item.add<MakeTikki>();
        tikki.myGrill = &free;
        tikki.burningTimer = DayPace::burning_time(tikki.perfectTimer, tikki.burningTimer);
        tikki.mySelection = &selection_ring(e, item, row.itemSize, row.selectionPic, O::kItem - 1);
        tikki.mySmoke = &smoke(e, item, row.smokePic, O::kEffect);
        tikki.tikkiCompletelyBaked = &sparkle(e, item, row.sparklePic, O::kEffect);
        // Laid on the grill it sizzles; done, it chirps; burnt, it hisses.
        ItemFeel& feel = add_feel(item, true);
        feel.shownSound = sound(item, "cooking_Tikki", 0.45f);
        feel.readySound = sound(item, "happy", 0.5f);
        feel.burntSound = sound(item, "sausage_burn", 0.6f);
        feel.PrepareGlide();  // its gliding copy is built now, not at the first hand-over
        item.set_active(false);
        stand.grillTikkis.emplace_back(item.get<SpriteRenderer>());
    }
}

}  // namespace sk::stand_items
