/*
 * Turns reported item events into sounds, a size pop, a rotation shake and a flying picture copy.
 * Starting a pop or a shake only sets its timer, and update then advances it frame by frame. The
 * pop changes the sprite's size and the shake the object's rotation, so both can run together. A
 * hand-over is drawn by a separate object that is made once, dressed again by GlideTo and moved by
 * its own component, so the item can be hidden at once without cutting the flight short.
 */
#include "kitchen/ItemFeel.h"

#include <algorithm>
#include <cmath>

#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"

namespace sk {

namespace {

constexpr int kGlideOrder = 20;  // over everything in the world, like an item being dragged
constexpr float kGlideSeconds = 0.2f;
constexpr float kBumpGrow = 0.16f;  // a picked or changed item swells by this share, then settles

void play(const Ref<AudioSource>& s) {
    if (s) s->play();
}

// Back-out easing: overshoots a little past 1 and settles, the pop of a thing put down.
float back_out(float x) {
    // Gives 0 at x = 0 and 1 at x = 1, with a peak of about 1.1 near x = 0.58, so a grow-in
    // briefly reaches about 1.05 of the resting size.
    constexpr float c = 1.7f;
    const float u = x - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}

// The picture copy that flies to where an item was handed over. It runs on real time, so a copy
// made as the day ends or a panel stops the game still lands and goes.
class GlidingCopy final : public Component {
public:
    Vec3 from, to;
    float t = 0;

    void update() override {
        t += engine().time().unscaled_delta;
        const float x = std::min(t / kGlideSeconds, 1.0f);
        // Fast at first and slowing towards the end: at half time k is 0.75, so the copy has gone
        // three quarters of the way and is at 0.625 scale.
        const float k = 1 - (1 - x) * (1 - x);
        game_object().set_position(lerp(from, to, k));
        game_object().set_local_scale({1 - 0.5f * k, 1 - 0.5f * k, 1});
        if (x >= 1) game_object().set_active(false);  // kept for the next hand-over
    }
};

void copy_picture(const SpriteRenderer& source, SpriteRenderer& s, Vec3 offset) {
    s.game_object().set_local_position(offset);
    s.set_picture(source.picture_name());
    s.size = source.drawn_size();
    s.color = source.color;
    s.flip_x = source.flip_x;
    // Counting from 10 keeps the layers stacked as on the item: sources at 10 and 12 become 20 and
    // 22.
    s.order = kGlideOrder + (source.order - 10);
}

}  // namespace

void ItemFeel::awake() {
    look_ = game_object().get<SpriteRenderer>();
    if (look_) size_ = look_->size;
}

void ItemFeel::on_enable() {
    // An item hidden in the middle of a pop still has the changed size, so the resting size comes
    // back first.
    if (look_) look_->size = size_;
    pop_ = Pop::None;
    if (!popOnShow) return;
    StartPop(Pop::GrowIn);
    play(shownSound);
}

void ItemFeel::update() {
    if (shakeLeft_ > 0) {
        GameObject& o = game_object();
        shakeLeft_ -= engine().time().unscaled_delta;
        // Falls from 1 to 0, which gives three swings that fade out. At 0.25 the sine is -1, so
        // with shakeDegrees 8 the tilt is -2 degrees.
        const float left = std::max(shakeLeft_, 0.0f) / shakeSeconds;
        o.set_local_rotation(shakeLeft_ > 0 ? restRotation_ + shakeDegrees * left * std::sin(left * 6.2831853f * 3)
                                            : restRotation_);
    }
    if (pop_ == Pop::None || !look_) return;
    t_ += engine().time().delta;
    const float x = std::min(t_ / popSeconds, 1.0f);
    float k = 1;
    if (pop_ == Pop::GrowIn)
        k = 0.45f + 0.55f * back_out(x);
    else
        k = 1 + kBumpGrow * std::sin(3.14159265f * x);
    look_->size = size_ * k;
    if (x >= 1) {
        look_->size = size_;
        pop_ = Pop::None;
    }
}

void ItemFeel::StartPop(Pop p) {
    pop_ = p;
    t_ = 0;
    if (look_) look_->size = p == Pop::GrowIn ? size_ * 0.45f : size_;
}

void ItemFeel::Report(ItemEvent e) {
    switch (e) {
        case ItemEvent::Picked:
            play(pickedSound);
            StartPop(Pop::Bump);
            break;
        case ItemEvent::Refused:
            play(refusedSound);
            // A second refusal during a wobble must not save the tilted angle as the resting one,
            // or the item would stay crooked.
            if (shakeLeft_ <= 0) restRotation_ = game_object().local_rotation();
            shakeLeft_ = shakeSeconds;
            break;
        case ItemEvent::Changed:
            play(changedSound);
            StartPop(Pop::Bump);
            break;
        case ItemEvent::Ready: play(readySound); break;
        case ItemEvent::Burnt: play(burntSound); break;
    }
}

void ItemFeel::MakeGlide() {
    if (glide_) return;
    Engine& e = engine();
    GameObject& made = e.create("Glide");
    made.add<GlidingCopy>();
    glide_ = &made;
    glideLayers_ = {};
}

void ItemFeel::PrepareGlide() {
    MakeGlide();
    for (Ref<SpriteRenderer>& layer : glideLayers_)
        if (!layer) {
            layer = &engine().create("Picture", glide_.get()).add<SpriteRenderer>("");
            layer->game_object().set_active(false);
        }
    glide_->set_active(false);
}

void ItemFeel::GlideTo(Vec3 to) {
    const SpriteRenderer* look = look_.get();
    // A hidden item starts no glide, so a caller has to ask for it before deactivating the item.
    if (!look || !game_object().active_in_hierarchy()) return;
    Engine& e = engine();
    MakeGlide();
    GameObject& copy = *glide_;
    std::size_t used = 0;
    auto add_layer = [&](const SpriteRenderer& source, Vec3 offset) {
        if (used >= glideLayers_.size()) return;
        Ref<SpriteRenderer>& layer = glideLayers_[used++];
        if (!layer) layer = &e.create("Picture", &copy).add<SpriteRenderer>(source.picture_name());
        copy_picture(source, *layer, offset);
        layer->game_object().set_active(true);
    };
    add_layer(*look, {});
    // Toppings drawn over the item (a sauce on a bun) go with it; the selection ring under it does not.
    for (const GameObject* child : game_object().children()) {
        const SpriteRenderer* s = child->get<SpriteRenderer>();
        if (s && child->active_in_hierarchy() && s->order > look->order) add_layer(*s, child->local_position());
    }
    // The last hand-over may have used more layers than this one, and those left over would show
    // its toppings.
    for (std::size_t i = used; i < glideLayers_.size(); ++i)
        if (glideLayers_[i]) glideLayers_[i]->game_object().set_active(false);

    const Vec3 from = game_object().position();
    auto* glide = copy.get<GlidingCopy>();
    glide->from = from;
    // The copy keeps the item's depth; only x and y of the target count.
    glide->to = {to.x, to.y, from.z};
    glide->t = 0;
    copy.set_position(from);
    copy.set_local_scale({1, 1, 1});
    copy.set_active(true);
}

void report_feel(GameObject& item, ItemEvent e) {
    if (ItemFeel* f = item.get<ItemFeel>()) f->Report(e);
}

void glide_item(GameObject& item, Vec3 to) {
    if (ItemFeel* f = item.get<ItemFeel>()) f->GlideTo(to);
}

void refuse_touch(GameObject& o) { report_feel(o, ItemEvent::Refused); }

}  // namespace sk
