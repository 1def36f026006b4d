/*
 * Resolves a written name or path to one scene object and works out the screen point where a tap
 * on an object goes. The lookup first gathers the matches under all scene roots, hidden ones
 * included, and then uses visibility to settle a tie. A lookup result carries either an object or
 * an error, not both.
 */
#include "app/object_target.h"

#include <fmt/format.h>
#include <vector>

#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/rect_transform.h"

namespace sk {

namespace {

// Visits parents before children; a destroyed object is skipped with its whole subtree.
void collect(GameObject& o, std::string_view target, bool by_path, std::vector<GameObject*>& out) {
    if (o.destroyed()) return;
    if (by_path ? o.path() == target : o.name == target) out.push_back(&o);
    for (auto* c : o.children()) collect(*c, target, by_path, out);
}

Vec2 centre(const Rect& r) { return {(r.xmin + r.xmax) / 2, (r.ymin + r.ymax) / 2}; }

}  // namespace

TargetLookup find_target(const Engine& engine, std::string_view target) {
    const bool by_path = target.find('/') != std::string_view::npos;
    std::vector<GameObject*> found;
    for (auto* r : engine.roots()) collect(*r, target, by_path, found);
    TargetLookup r;
    if (found.empty()) {
        r.error = fmt::format("no object {} '{}' in scene '{}'", by_path ? "at" : "named", target, engine.scene_name());
        return r;
    }
    // A single match is taken even when hidden, so a caller that needs it visible must check.
    if (found.size() == 1) {
        r.object = found.front();
        return r;
    }
    std::vector<GameObject*> shown;
    for (auto* o : found)
        if (o->active_in_hierarchy()) shown.push_back(o);
    if (shown.size() == 1) {
        r.object = shown.front();
        return r;
    }
    constexpr std::size_t kListed = 8;
    std::string paths;
    for (std::size_t i = 0; i < found.size() && i < kListed; ++i)
        paths += (i ? ", " : "") + found[i]->path() + (found[i]->active_in_hierarchy() ? "" : " (hidden)");
    // Ten matches list eight paths and then " and 2 more".
    if (found.size() > kListed) paths += fmt::format(" and {} more", found.size() - kListed);
    r.error = fmt::format("'{}' is ambiguous: {} objects answer to it: {}", target, found.size(), paths);
    return r;
}

Vec2 touch_point(Engine& engine, const GameObject& o) {
    // Canvas elements are converted without the scene camera, so they must be told apart from
    // world objects first.
    if (o.in_canvas()) {
        if (const auto* rt = o.get<RectTransform>()) {
            const Vec2 c = centre(rt->canvas_box());
            return Camera::canvas_to_screen({c.x, c.y, 0});
        }
        return Camera::canvas_to_screen(o.position());
    }
    const Camera& camera = engine.camera();
    if (const auto* box = o.get<BoxCollider>()) {
        const Vec2 c = centre(box->world_box());
        return camera.world_to_screen({c.x, c.y, 0});
    }
    return camera.world_to_screen(o.position());
}

}  // namespace sk
