/*
 * Gathers the special items held by the stand controller under the root and hands them to the
 * overload that places them; without a controller it logs a warning and places nothing.
 */
#include "content/stand/specials.h"

#include <spdlog/spdlog.h>

#include "content/specials/place.h"
#include "content/stand/layout.h"
#include "core/Stand.h"
#include "platform/game_object.h"

namespace sk {

void place_special_items(Engine& e, GameObject& stand_root) {
    auto* stand = stand_root.get_in_children<Stand>();
    if (!stand) {
        spdlog::warn("no stand under '{}': its special items are not placed", stand_root.name);
        return;
    }
    SpecialItemObjects items;
    items.bell = stand->Bell.get();
    items.radio = stand->Radio.get();
    items.whistle = stand->whistle.get();
    items.handcuff = stand->handcuff.get();
    // Level with grills and plates, so food (order 10) draws over them.
    items.order = stand_layout::order::kStation;
    place_special_items(e, items);
}

}  // namespace sk
