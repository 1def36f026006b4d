#pragma once
// How an item of the stand answers the player. The stand's code reports what happens to an item
// (picked up, refused, changed, done, burnt, handed over); the scene gives the item an ItemFeel
// with the sounds to play, and the feel adds a small movement: a pop when the item appears or
// changes, a bump when it is picked up, and a picture of it gliding to where it was handed over.
// An item without a feel stays silent and still, so the stand's rules never depend on it.
#include <array>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace sk {

class AudioSource;
class SpriteRenderer;

enum class ItemEvent {
    Picked,   // the player took hold of it
    Refused,  // a touch or a drop that did nothing: a short shake and a low "hm", and it goes back home
    Changed,  // something was added to it (a sausage into a bun, a sauce on it)
    Ready,    // it is done (a sausage turned perfect)
    Burnt,    // it was left too long
};

class ItemFeel final : public Component {
public:
    // Played when the item appears (a refill); empty sources play nothing.
    Ref<AudioSource> shownSound, pickedSound, refusedSound, changedSound, readySound, burntSound;
    bool popOnShow = true;  // grow in when shown
    float popSeconds = 0.24f;
    float shakeSeconds = 0.3f;  // a refused touch wobbles the item this long
    float shakeDegrees = 8;

    void awake() override;
    void on_enable() override;
    void update() override;

    void Report(ItemEvent e);
    // A picture of the item (with its toppings) glides from where the item is to `to`, shrinking,
    // and is gone when it lands; the item itself is free to go home at once.
    void GlideTo(Vec3 to);
    // Makes the gliding copy now, hidden, so that the first hand-over of a busy day allocates
    // nothing (stands whose items come out late in the day call it when they are built).
    void PrepareGlide();

private:
    enum class Pop { None, GrowIn, Bump };
    static constexpr int kGlideLayers = 6;  // the item and up to five layers (a burger: patty, three toppings, lid)
    void StartPop(Pop p);
    void MakeGlide();
    Ref<SpriteRenderer> look_;
    // The gliding copy, made at the first hand-over and reused by the next ones.
    Ref<GameObject> glide_;
    std::array<Ref<SpriteRenderer>, kGlideLayers> glideLayers_{};
    Vec2 size_;
    Pop pop_ = Pop::None;
    float t_ = 0;
    float shakeLeft_ = 0;     // seconds of the refusal's wobble still to go
    float restRotation_ = 0;  // the item's own rotation, given back when the wobble ends
};

// The one sign of a touch that cannot act, on any item, box or bubble that has a feel: a shake
// and a soft sound.
void refuse_touch(GameObject& o);

// Reports `e` to the item's feel, if the scene gave it one.
void report_feel(GameObject& item, ItemEvent e);
// Lets the item's feel show it gliding to `to`, if the scene gave it one.
void glide_item(GameObject& item, Vec3 to);

}  // namespace sk
