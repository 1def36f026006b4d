#pragma once
// Where the tutorial bubbles of the Australia day point: the bun box, patty box, grill, first
// burger, toppings, cokes, dustbin, fryer, first fries pack and the special items.
namespace sk {

struct StandHud;

void set_aus_tutorial_anchors(const StandHud& hud);

}  // namespace sk
