#pragma once
// A pan or a soup pot of the China stand. A pan takes raw noodles and vegetables (either order),
// then cooks: done after `perfectTimer` seconds, burnt after `burningTimer`. A pot takes its soup
// vegetables and is ready at once. Either holds two servings, ladled onto empty plates or bowls by
// tap-then-tap or by dragging the utensil there; the dustbin takes what is left, for a price.
#include <span>
#include <string>
#include <vector>

#include "core/LevelManager.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/task.h"

namespace sk {

class BoxCollider;
class ParticleEmitter;
class SpriteRenderer;
class Tween;

class ChineseUtensils final : public Component {
public:
    using Orders = LevelManager::Orders;

    bool reachedDestination = false;  // the carried utensil is over a plate, bowl or the dustbin that takes it
    bool scaleUp = false, isPicked = false;  // held by the finger: a held pan does not cook
    bool isSoupContainer = false, isPan = false;
    Orders myType = Orders::NONE;  // SOUP for a pot, NOODLES for a pan
    bool vegAdded = false, noodlesAdded = false;
    std::int32_t noOfServingsAvailable = 0;
    Ref<SpriteRenderer> myImage;             // the ladle
    std::vector<std::string> ladleVariations;  // 0 empty, 1 carrying food, 2 carrying burnt noodles
    Ref<SpriteRenderer> myFood;              // the first ingredient put in
    Ref<SpriteRenderer> myReadyFood;         // cooked or burnt noodles; the empty pot's inside
    Vec3 myOriginalPos, myTouchPos;
    bool iAmSelected = false, startAnimating = false;
    Ref<GameObject> mySelection;
    Vec3 myLocalScale{1, 1, 1};
    std::vector<Ref<BoxCollider>> fullCollider;  // the whole utensil
    Ref<BoxCollider> tipCollider;                // the ladle's tip: the only box on while carried
    bool isBurnt = false;
    bool tutorialOn = false;
    Ref<ParticleEmitter> mySmoke;
    Ref<Tween> myScale;      // the first ingredient drops in
    Ref<Tween> myAlpha;      // the pot's soup (and the pan's done noodles) fade in
    Ref<Tween> scaledImage;  // the second ingredient drops in; its object is the second ingredient
    float heatingTimer = 0;
    float perfectTimer = 6;
    float burningTimer = 18;
    Ref<GameObject> Pan_error, soup_error;
    bool canMove = false;
    bool tutorialPick = false;  // the guided utensil is ready to be served from
    Ref<GameObject> otherObject;  // the plate, bowl or dustbin under the carried utensil
    // Shown while a filled pan cooks and is not done yet (bubbles over the raw food).
    Ref<GameObject> cookingMark;

    void start() override;
    void on_disable() override;
    void update() override;
    void on_touch_down() override;
    void on_touch_drag() override;
    void on_touch_up() override;
    void on_overlap(BoxCollider& other) override;
    void on_overlap_end(BoxCollider& other) override;

    // Ladle a serving onto `otherObject`, or empty the utensil into it when it is the dustbin.
    void ClickedDestination();
    void MoveToPosition(bool showSelection);
    // Hides the dustbin's penalty text.
    void Deactivedustbin();

    // Full: filled and not yet served out.
    bool filled() const { return noOfServingsAvailable > 0; }
    // Done and not burnt: a pan that ladles perfect noodles now.
    bool done() const { return isPan && filled() && !isBurnt && heatingTimer > perfectTimer; }

    std::span<const InvokeBinding> invoke_table() const override;

private:
    // On release: finds the target under the finger (kitchen/DropUnderFinger.h); a tap that
    // did not carry the item has none.
    void LandUnderFinger();
    Task ReturnHome(bool showSelection);
    // Off its place (carried or gliding home) the utensil is drawn, and touched, over the plates.
    void Lift(bool up);
    void collect_parts(GameObject& o);
    std::vector<Ref<SpriteRenderer>> parts_;
    bool lifted_ = false;
    void Empty();
    void ThrowAway();
    // What throwing this away costs (before the day's coins cap it).
    std::int32_t DustbinPrice() const;
    void FillBowl();
    void FillPlate();
    void CarryBoxes(bool carried);
    Vec3 finger_world() const;
};

}  // namespace sk
