/*
 * Hands the stand's bell, radio, whistle and handcuff objects, with the station drawing order, to
 * the shared placing code; a root with no US_Manager under it gets a warning and nothing is
 * placed.
 */
#include "content/us/specials.h"

#include <spdlog/spdlog.h>

#include "content/specials/place.h"
#include "content/us/layout.h"
#include "kitchen/US_Manager.h"
#include "platform/game_object.h"

namespace sk {

void place_special_items(Engine& e, GameObject& stand_root) {
    auto* us = stand_root.get_in_children<US_Manager>();
    if (!us) {
        spdlog::warn("no US stand under '{}': its special items are not placed", stand_root.name);
        return;
    }
    SpecialItemObjects items;
    items.bell = us->Bell.get();
    items.radio = us->Radio.get();
    items.whistle = us->whistle.get();
    items.handcuff = us->handcuff.get();
    items.order = us_layout::order::kStation;
    place_special_items(e, items);
}

}  // namespace sk
