#pragma once
// The coke tray of a stand that keeps its cokes in wells on the counter (hot dogs, burgers): the
// tray itself, part of the stand whether or not the day sells coke, and a bottle of the stand's
// coke kind on each well, hidden until the crate puts one out. The stand gets `cokePlaces` and
// `cokeBottles`.
#include <cstddef>
#include <span>
#include <string_view>

#include "content/stand/item_kit.h"
#include "content/stand/layout.h"
#include "core/LevelManager.h"
#include "kitchen/CokeCrate.h"
#include "kitchen/ObjectMotion.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"

namespace sk::stand_items {

struct CokeTray {
    Vec3 trayPos;
    Vec2 traySize;
    std::string_view trayPic;
    std::span<const Vec3> wells;  // where each bottle's place is
    PlacedItems bottles;
    LevelManager::Orders kind;  // the coke this stand's customers order
};

inline void build_coke_tray(Engine& e, GameObject& root, CokeWells& stand, const CokeTray& tray) {
    sprite(e, "CokeTray", root, tray.trayPos, tray.trayPic, tray.traySize, stand_layout::order::kTableTop);
    for (std::size_t k = 0; k < tray.wells.size(); ++k) {
        Availability* free = nullptr;
        ObjectMotion& coke = placed_item(e, root, tray.bottles, static_cast<int>(k), tray.wells[k], free);
        coke.isCoke = true;
        coke.myType = tray.kind;
        stand.cokePlaces.emplace_back(free);
        stand.cokeBottles.emplace_back(coke.game_object().get<SpriteRenderer>());
    }
}

}  // namespace sk::stand_items
