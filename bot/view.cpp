/*
 * Turns objects of the scene into plain values a strategy can compare. The lookups and touch
 * questions ask the engine, while the static readers work on the object pointer alone and answer
 * null with an empty or default value, so a failed lookup can be passed straight on. Picture and
 * text also answer empty for a hidden object; tint, position, scale and box do not check for that.
 */
#include "bot/view.h"

#include <charconv>
#include <limits>

#include "app/object_target.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/sprite_renderer.h"
#include "platform/ui.h"

namespace sk {

const GameObject* BotView::find(std::string_view path_or_name) const { return engine_.find(path_or_name); }

// A null parent gives null again, so lookups can be nested without a test at each step.
const GameObject* BotView::below(const GameObject* parent, std::string_view path) {
    return parent ? parent->find(path) : nullptr;
}

bool BotView::shown(const GameObject* o) { return o && !o->destroyed() && o->active_in_hierarchy(); }

std::string_view BotView::picture(const GameObject* o) {
    if (!shown(o)) return {};
    if (const auto* s = o->get<SpriteRenderer>()) return s->picture_name();
    if (const auto* i = o->get<Image>()) return i->picture_name();
    return {};
}

Rgba BotView::tint(const GameObject* o) {
    if (!o) return {};
    if (const auto* s = o->get<SpriteRenderer>()) return s->color;
    if (const auto* i = o->get<Image>()) return i->color;
    return {};
}

std::string_view BotView::text(const GameObject* o) {
    if (!shown(o)) return {};
    // The game's own wording, so that the bot reads a day the same in every language.
    if (const auto* l = o->get<Label>()) return l->source_text();
    if (const auto* w = o->get<WorldText>()) return w->source_text();
    return {};
}

Vec3 BotView::world_position(const GameObject* o) { return o ? o->position() : Vec3{}; }

Vec2 BotView::world_scale(const GameObject* o) { return o ? o->lossy_scale() : Vec2{}; }

std::optional<Rect> BotView::world_box(const GameObject* o) {
    if (!o) return std::nullopt;
    if (const auto* box = o->get<BoxCollider>()) return box->world_box();
    return std::nullopt;
}

Vec2 BotView::screen_point(const GameObject& o) const { return touch_point(engine_, o); }

Vec2 BotView::screen_point(Vec3 world) const { return engine_.camera().world_to_screen(world); }

bool BotView::touch_reaches(const GameObject& o, Vec2 screen) const { return touched_at(screen) == &o; }

const GameObject* BotView::touched_at(Vec2 screen) const { return engine_.input().hit_test(screen); }

// Tries up to four heights on the body, measured from `ahead`. For a touch box 2 units high the
// offsets are 0, 0.6, -0.6 and 0.84. Without a touch box the height is 0 and all four tries test
// the same point.
std::optional<Vec2> BotView::clear_spot_on(const GameObject* walker, Vec3 ahead) const {
    const std::optional<Rect> box = world_box(walker);
    const float height = box ? box->ymax - box->ymin : 0;
    for (const float share : {0.0f, 0.3f, -0.3f, 0.42f}) {
        const Vec2 spot = screen_point(ahead + Vec3{0, share * height, 0});
        const GameObject* covering = touched_at(spot);
        // Only another object whose name starts with "customer" rules a spot out; other things in
        // front of the walker are accepted.
        if (!covering || covering == walker || !covering->name.starts_with("customer")) return spot;
    }
    return std::nullopt;
}

// "02:05" gives 2 * 60 + 5 = 125. Seconds above 59 are accepted, so "1:75" gives 135, but a second
// colon makes the seconds part unreadable.
std::optional<int> BotView::clock_seconds(std::string_view t) {
    const auto colon = t.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto minutes = number(t.substr(0, colon));
    const auto seconds = number(t.substr(colon + 1));
    if (!minutes || !seconds || *minutes < 0 || *seconds < 0) return std::nullopt;
    // A label with a long number must not overflow: such a clock is no clock the bot can read.
    if (*minutes > (std::numeric_limits<int>::max() - *seconds) / 60) return std::nullopt;
    return *minutes * 60 + *seconds;
}

std::optional<int> BotView::number(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '+')) t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    if (t.empty()) return std::nullopt;
    int v = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be used up: "12a" stops at the letter and gives nothing, as does a value
    // too large for int.
    if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
    return v;
}

}  // namespace sk
