#pragma once
// The table every stand builds its kitchen on: the "Stand" root with its controller, the table
// cover and top, and after the kitchen the cupcake, the dustbin with its penalty text, the special
// items and the welcome sign, in that order.
#include <string_view>

#include "content/stand/built_stand.h"
#include "content/stand/item_kit.h"
#include "content/stand/layout.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/sprite_renderer.h"

namespace sk {

// A stand's own places and words for the table's common things.
struct StandTable {
    std::string_view cover, top;  // the first design of each decoration slot
    Vec3 dustbinPos;
    Vec2 dustbinSize;
    Vec3 cupcakePos;
    Vec2 cupcakeSize;
    stand_layout::pic::TablePictures pictures;
    std::string_view welcome;  // the words on the welcome sign
    Rgba welcomeColor;
};

// The root, its controller, and the table cover and top the controller dresses in the chosen designs.
template <class Controller>
BuiltStand<Controller> open_stand(Engine& e, const StandTable& table) {
    namespace L = stand_layout;
    using namespace stand_items;
    BuiltStand<Controller> out;
    GameObject& root = e.create("Stand");
    out.root = &root;
    Controller& stand = root.add<Controller>();
    out.manager = &stand;
    stand.tableCover =
        sprite(e, "TableCover", root, L::kTableCoverPos, table.cover, L::kTableCoverSize, L::order::kTableCover)
            .template get<SpriteRenderer>();
    stand.tableTop = sprite(e, "TableTop", root, L::kTableTopPos, table.top, L::kTableTopSize, L::order::kTableTop)
                         .template get<SpriteRenderer>();
    return out;
}

// What every stand adds after its kitchen; touching the dustbin runs `onDustbin`.
template <class Controller>
void finish_stand(Engine& e, BuiltStand<Controller>& out, const StandTable& table, void (Controller::*onDustbin)()) {
    namespace L = stand_layout;
    using namespace stand_items;
    GameObject& root = *out.root;
    Controller& stand = *out.manager;
    const auto& pics = table.pictures;
    stand.cupCake =
        &add_cupcake(e, root, table.cupcakePos, table.cupcakeSize, pics.cupcake, pics.selection, L::pic::kSparkle);
    place_dustbin(e, root, stand, out, table.dustbinPos, table.dustbinSize, pics.dustbin, L::kDustbinPenaltyOffset,
                  L::kDustbinPenaltyPlateSize, onDustbin);
    add_special_item_objects(e, root, stand, {pics.radio, pics.whistle, pics.bell, pics.handcuffs});
    stand.starting_text = &add_welcome_sign(e, root, L::kStartingTextPos, table.welcome, table.welcomeColor,
                                            pics.welcomeSign, L::kWelcomeSignSize);
}

}  // namespace sk
