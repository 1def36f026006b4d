#pragma once
// A piece of meat on a grill place: the US stand's sausage or the burger stand's patty (`isUS`).
// It heats on its own, turns perfect after `perfectTimer` seconds and burns after `burningTimer`;
// the player moves it onto an empty bun, or a burnt one into the dustbin.
#include <span>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/task.h"

namespace sk {

class Availability;
class BoxCollider;
class ParticleEmitter;
class SpriteRenderer;

class MakeTikki final : public Component {
public:
    bool readyToPick = false;  // on the grill and heating
    bool isPicked = false;     // held by the finger: heating pauses
    bool isBurnt = false;
    Ref<Availability> availableHotDog;  // the target bun's slot marker
    bool reachedPlate = false;          // the dragged item is over a free bun, or the dustbin when burnt
    Ref<Availability> myGrill;          // the grill place this item sits on
    Vec3 myOriginalPos;
    Vec3 myTouchPos;
    float heatingTimer = 0;
    float perfectTimer = 6;
    float burningTimer = 12;
    Ref<SpriteRenderer> myRenderer;
    bool iAmSelected = false;
    Ref<GameObject> mySelection;
    bool tutorialOn = false;  // the guided level's first sausage
    Ref<ParticleEmitter> mySmoke;
    Ref<ParticleEmitter> tikkiCompletelyBaked;
    bool isUS = false;
    bool tutorialPick = false;  // the guided level asks for this item: it may be touched under a popup
    bool canMove = false;
    Ref<GameObject> otherObject;  // the bun under the dragged item

    void start() override;
    void on_enable() override;
    void update() override;
    void on_disable() override;
    void on_touch_down() override;
    void on_touch_drag() override;
    void on_touch_up() override;
    void on_overlap(BoxCollider& other) override;
    void on_overlap_end(BoxCollider& other) override;

    // Deliver to `availableHotDog`, or into the dustbin when burnt.
    void ClickedDestination();
    void MoveToPosition();
    // Hides the penalty text and puts it back where it started.
    void Deactivedustbin();

    std::span<const InvokeBinding> invoke_table() const override;

private:
    // On release: finds the target under the finger (kitchen/DropUnderFinger.h); a tap that
    // did not carry the item has none.
    void LandUnderFinger();
    Task Heating();
    Task ReturnHome();
    void ThrowAway();
    void PutOnBun();
    void OntoBurger(Availability& bun);
    Vec3 finger_world() const;
};

}  // namespace sk
