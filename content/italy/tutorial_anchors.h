#pragma once
// Where the tutorial points on the Italy stand: the dough, the toppings, the cheese, the first
// plate and oven, the meat topping, the cokes, the dustbin and the special items.
namespace sk {

struct StandHud;

void set_italy_tutorial_anchors(const StandHud& hud);

}  // namespace sk
