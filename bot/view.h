#pragma once
// What the bot may look at: the objects on screen, by name or path, and only what a person sees
// of them: whether they are shown, where they are, which picture they show, which text a label
// shows, how far a bar is filled. Strategies read the scene through here and never touch a
// game object's hidden fields.
#include <optional>
#include <string>
#include <string_view>

#include "platform/gfx/draw_list.h"
#include "platform/math.h"

namespace sk {

class Engine;
class GameObject;

class BotView {
public:
    explicit BotView(Engine& engine) : engine_(engine) {}

    // A path from a scene root ("Stand/BunBox") or a unique name; nullptr when absent.
    const GameObject* find(std::string_view path_or_name) const;
    // A child path below `parent`; nullptr when absent.
    static const GameObject* below(const GameObject* parent, std::string_view path);

    // Shown on screen: the object and all its parents are active.
    static bool shown(const GameObject* o);
    bool shown(std::string_view path) const { return shown(find(path)); }

    // The picture a world sprite or canvas image shows ("" when it has none or is hidden).
    static std::string_view picture(const GameObject* o);
    // The tint of a world sprite (white when it has none).
    static Rgba tint(const GameObject* o);
    // The text a label or world text shows ("" when hidden or none).
    static std::string_view text(const GameObject* o);
    std::string_view text(std::string_view path) const { return text(find(path)); }

    // World position, and the on-screen scale (a bar's length is its scale).
    static Vec3 world_position(const GameObject* o);
    static Vec2 world_scale(const GameObject* o);

    // The world box a thing takes up on screen: its touch box, or nothing.
    static std::optional<Rect> world_box(const GameObject* o);

    // Where a tap on `o` lands, in design pixels: the centre of its touch box or canvas box.
    Vec2 screen_point(const GameObject& o) const;
    // A world point on screen.
    Vec2 screen_point(Vec3 world) const;
    // Where a tap on the part of `parent` at `path` lands, or the origin when there is none.
    Vec2 screen_point_below(const GameObject* parent, std::string_view path) const {
        const GameObject* o = below(parent, path);
        return o ? screen_point(*o) : Vec2{};
    }
    // Whether a touch at `screen` lands on `o` (nothing covers it).
    bool touch_reaches(const GameObject& o, Vec2 screen) const;
    // The object a touch at `screen` would land on, or nullptr.
    const GameObject* touched_at(Vec2 screen) const;

    // Where to tap a walker that will be at `ahead` when the finger lands: the middle of its body,
    // or higher or lower on it when a customer waiting at the counter stands in front of that spot.
    std::optional<Vec2> clear_spot_on(const GameObject* walker, Vec3 ahead) const;
    // "mm:ss" of a clock label as seconds, or nothing when the text is not a clock.
    static std::optional<int> clock_seconds(std::string_view text);
    // A whole number shown in a label ("+15", "120"), or nothing.
    static std::optional<int> number(std::string_view text);

    Engine& engine() const { return engine_; }

private:
    Engine& engine_;
};

}  // namespace sk
