#pragma once
// The special items a stand shows (bell, radio, whistle, handcuffs), found through the stand
// controller under `stand_root`, get their behaviour and their places.
namespace sk {

class Engine;
class GameObject;

// Call after the stand and the HUD are built, inside the scene's build scope.
void place_special_items(Engine& e, GameObject& stand_root);

}  // namespace sk
