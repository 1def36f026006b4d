#pragma once
// Where the tutorial points on the US stand: the boxes, the grill, the plates, the sauces, the
// cokes, the dustbin and the cupcake.
namespace sk {

struct StandHud;

void set_us_tutorial_anchors(const StandHud& hud);

}  // namespace sk
