#pragma once
// Where the tutorial points on the China stand: the stacks, the raw noodles and vegetables, the
// pan, the pot, the plates and bowls, the dustbin, the cupcake and the special items.
namespace sk {

struct StandHud;

void set_china_tutorial_anchors(const StandHud& hud);

}  // namespace sk
