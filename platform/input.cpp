/*
 * Turns a frame's platform events into flags that hold until the next dispatch and into touch
 * callbacks on game objects. A press is hit-tested, canvas objects before world colliders, and the
 * object found is captured; drag and release then go to that object wherever the pointer has
 * moved. The capture is kept as a handle and resolved at each use, because the object may be
 * destroyed while the pointer is down.
 */
#include "platform/input.h"

#include "platform/engine.h"
#include "platform/graphic.h"
#include "platform/rect_transform.h"

namespace sk {

namespace {

// Searches depth first and asks children before their parent, so the deepest and last drawn object
// wins. An inactive object rules out its whole subtree.
GameObject* hit_in_canvas(GameObject& o, Vec3 p) {
    if (!o.active_in_hierarchy() || o.destroyed()) return nullptr;
    const auto& kids = o.children();
    for (std::size_t i = kids.size(); i-- > 0;)  // later siblings are drawn on top
        if (GameObject* h = hit_in_canvas(*kids[i], p)) return h;
    if (auto* rt = o.get<RectTransform>(); rt && rt->raycast_target && rt->enabled() && rt->canvas_box().contains(p.xy()))
        return &o;
    return nullptr;
}

template <class Fn>
void send(GameObject& o, Fn&& fn) {
    // A callback may destroy the object. The handle is taken beforehand, and once it is no longer
    // alive the remaining components are skipped.
    const ObjectHandle h = o.handle();
    const auto& comps = o.components();
    for (std::size_t i = 0; i < comps.size(); ++i) {
        fn(*comps[i]);
        if (!o.engine().alive(h)) return;
    }
}

}  // namespace

Vec3 Input::pointer_world() const { return engine_.camera().screen_to_world(pointer_); }

GameObject* Input::captured() const { return engine_.resolve(captured_); }

GameObject* Input::hit_canvas(Vec2 screen) const {
    const Vec3 p = Camera::screen_to_canvas(screen);
    GameObject* best = nullptr;
    int best_order = 0;
    for (auto* r : engine_.roots())
        if (r->canvas_root && (!best || r->canvas_order >= best_order))
            if (GameObject* h = hit_in_canvas(*r, p)) {
                best = h;
                best_order = r->canvas_order;
            }
    return best;
}

GameObject* Input::hit_world(Vec2 screen) const {
    const Vec3 w = engine_.camera().screen_to_world(screen);
    BoxCollider* best = nullptr;
    int best_order = 0;
    float best_z = 0;
    engine_.physics().for_each_at(w.xy(), [&](BoxCollider& c) {
        // The order of the object's first graphic replaces the collider's own touch_order. Higher
        // orders win, then the smaller z: of two colliders of order 2 at z 5 and z 1, the second
        // is taken.
        int order = c.touch_order;
        for (const auto& comp : c.game_object().components())
            if (const Graphic* g = comp->as_graphic()) {
                order = g->sorting_order();
                break;
            }
        const float z = c.game_object().position().z;
        if (!best || order > best_order || (order == best_order && z < best_z)) {
            best = &c;
            best_order = order;
            best_z = z;
        }
    });
    return best ? &best->game_object() : nullptr;
}

GameObject* Input::hit_test(Vec2 screen) const {
    if (GameObject* ui = hit_canvas(screen)) return ui;
    return hit_world(screen);
}

void Input::touch_down(Vec2 p) {
    pointer_ = p;
    down_ = true;
    pressed_ = true;
    GameObject* hit = hit_test(p);
    captured_ = hit ? hit->handle() : ObjectHandle{};
    if (hit) send(*hit, [](Component& c) { c.on_touch_down(); });
}

void Input::touch_up() {
    down_ = false;
    released_ = true;
    GameObject* target = captured();
    // Cleared before the callbacks run, so captured() is already null inside on_touch_up.
    captured_ = {};
    if (target && target->active_in_hierarchy()) send(*target, [](Component& c) { c.on_touch_up(); });
}

void Input::dispatch(const std::vector<PlatformEvent>& events) {
    pressed_ = released_ = back_ = focus_lost_ = minimized_ = background_ = false;
    bool dragged = false;
    for (const auto& e : events) {
        switch (e.kind) {
            case PlatformEvent::Kind::PointerDown:
                // A second press without a release between them first ends the earlier touch, so
                // the object captured before still gets its on_touch_up.
                if (down_) touch_up();
                touch_down({e.x, e.y});
                dragged = true;  // the press frame does not also drag
                break;
            // Moves only update the position. However many arrive in a frame, the captured object
            // gets one drag call after the loop, and it gets one in a frame without moves too.
            case PlatformEvent::Kind::PointerMove: pointer_ = {e.x, e.y}; break;
            case PlatformEvent::Kind::PointerUp:
                pointer_ = {e.x, e.y};
                // A release with no press before it moves the pointer but does not set released_.
                if (down_) touch_up();  // the release frame does not drag
                dragged = true;
                break;
            case PlatformEvent::Kind::Back: back_ = true; break;
            case PlatformEvent::Kind::FocusLost: focus_lost_ = true; break;
            case PlatformEvent::Kind::Minimized: minimized_ = true; break;
            case PlatformEvent::Kind::Background: background_ = true; break;
            default: break;
        }
    }
    if (down_ && !dragged)
        if (GameObject* t = captured(); t && t->active_in_hierarchy()) send(*t, [](Component& c) { c.on_touch_drag(); });
}

}  // namespace sk
