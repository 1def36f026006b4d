#include "content/specials/place.h"

#include <array>
#include <string>

#include "content/specials/templates.h"
#include "core/UIManager.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/sprite_renderer.h"
#include "specials/PressBell.h"
#include "specials/Radio.h"
#include "specials/WhistleOffer.h"

namespace sk {

namespace {

// The four notes over the radio, rising towards the middle of the screen (offsets from its centre,
// world units), drawn in turn.
struct NotePlace {
    const char* picture;
    Vec3 offset;
    Vec2 size;
};
constexpr std::array<NotePlace, 4> kNotes = {{
    {"specials/note-1", {-0.15f, 0.75f, 0}, {0.45f, 0.6f}},
    {"specials/note-2", {0.25f, 0.95f, 0}, {0.52f, 0.6f}},
    {"specials/note-3", {0.6f, 0.72f, 0}, {0.38f, 0.6f}},
    {"specials/note-4", {0.9f, 0.92f, 0}, {0.45f, 0.6f}},
}};
// The speaker of the radio picture, from the radio's centre, as fractions of its drawn size.
constexpr Vec2 kSpeakerAt{-0.177f, -0.09f};
constexpr float kSpeakerSize = 0.4f;  // of the drawn height

void ensure_touch_box(GameObject& o) {
    if (o.get<BoxCollider>()) return;
    auto* sprite = o.get<SpriteRenderer>();
    o.add<BoxCollider>().size = sprite ? sprite->drawn_size() : Vec2{1, 1};
}

int order_of(const GameObject& o, int fallback) {
    const auto* sprite = o.get<SpriteRenderer>();
    return sprite ? sprite->order : fallback;
}

void place_bell(GameObject& bell) {
    ensure_touch_box(bell);
    if (!bell.get<AudioSource>()) bell.add<AudioSource>("bell");
    if (!bell.get<PressBell>()) bell.add<PressBell>();
}

AudioSource& place_radio(Engine& e, GameObject& radio, int order) {
    ensure_touch_box(radio);
    AudioSource* music = radio.get<AudioSource>();
    if (!music) music = &radio.add<AudioSource>("radio", true);
    music->group = SoundGroup::Music;  // the radio's tune takes the stand tune's place
    if (radio.get<Radio>()) return *music;
    Radio& r = radio.add<Radio>();

    const auto* sprite = radio.get<SpriteRenderer>();
    const Vec2 drawn = sprite ? sprite->drawn_size() : Vec2{1.3f, 0.95f};
    const int above = order_of(radio, order) + 1;

    GameObject& front = e.create("RadioFront", &radio);
    front.set_local_position({kSpeakerAt.x * drawn.x, kSpeakerAt.y * drawn.y, 0});
    auto& speaker = front.add<SpriteRenderer>("specials/radio-front");
    speaker.size = {kSpeakerSize * drawn.y, kSpeakerSize * drawn.y};
    speaker.order = above;
    front.add<Animator>().set_enabled(false);
    r.radiofront = &front;

    Ref<GameObject>* notes[] = {&r.node1, &r.node2, &r.node3, &r.node4};
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        GameObject& note = e.create("Note" + std::to_string(i + 1), &radio);
        note.set_local_position(kNotes[i].offset);
        auto& pic = note.add<SpriteRenderer>(kNotes[i].picture);
        pic.size = kNotes[i].size;
        pic.order = above;
        note.set_active(false);
        *notes[i] = &note;
    }
    return *music;
}

// The HUD is built in the same scope, so its `_instance` is not set yet: find it among the roots.
UIManager* find_hud(Engine& e) {
    for (GameObject* root : e.roots())
        if (auto* ui = root->get_in_children<UIManager>()) return ui;
    return nullptr;
}

}  // namespace

void place_special_items(Engine& e, const SpecialItemObjects& items) {
    register_special_offer_templates(e);
    if (items.bell) place_bell(*items.bell);
    if (items.radio) {
        AudioSource& music = place_radio(e, *items.radio, items.order);
        // The HUD stops the radio's own music when the day ends.
        if (UIManager* hud = find_hud(e)) hud->radio_audio = &music;
    }
    if (!e.find("SpecialOffers")) e.create("SpecialOffers").add<WhistleOffer>();
}

}  // namespace sk
