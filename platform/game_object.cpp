/*
 * Keeps the object tree consistent: each link is stored twice, as the child's parent pointer and
 * as an entry in the parent's child list, or in the engine's root list when there is no parent.
 * Whether an object is active in the hierarchy is cached, and changes to it are handed to the
 * engine, which works on whole subtrees. World placement is not cached but composed from the local
 * values up the parent chain on request, so moving a parent needs no update of its children.
 */
#include "platform/game_object.h"

#include <algorithm>

#include "platform/engine.h"

namespace sk {

GameObject::GameObject(Engine& engine, ObjectHandle handle, std::string name_)
    : name(std::move(name_)), engine_(&engine), handle_(handle) {}

GameObject::~GameObject() = default;

void GameObject::set_active(bool on) {
    if (active_self_ == on) return;
    active_self_ = on;
    // While the object is being built or destroyed only its own flag is recorded, and the engine
    // is not called.
    if (pending_build_ || destroying_) return;
    const bool parent_active = !parent_ || parent_->active_in_hierarchy_;
    if (on && parent_active)
        engine_->activate_subtree(*this, true);
    else if (!on && active_in_hierarchy_)
        engine_->deactivate_subtree(*this);
}

// Compares the cached state with what the flags now demand and calls the engine only on a
// difference, so moving between two active parents triggers nothing.
void GameObject::refresh_active() {
    const bool parent_active = !parent_ || parent_->active_in_hierarchy_;
    const bool should = active_self_ && parent_active;
    if (should && !active_in_hierarchy_)
        engine_->activate_subtree(*this, true);
    else if (!should && active_in_hierarchy_)
        engine_->deactivate_subtree(*this);
}

// Takes one path part per round: "A/B" first looks for "A" among the children, then for "B" below
// it. There is no backtracking: if the first "A" has no "B", a second "A" is not tried. An empty
// path gives null, not this object.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto* c : cur->children_)
            if (!c->destroying_ && c->name == part) {
                next = c;
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

GameObject* GameObject::find_descendant(std::string_view n) const {
    for (auto* c : children_) {
        // Skipping a dying child also hides everything below it.
        if (c->destroying_) continue;
        if (c->name == n) return c;
        if (auto* d = c->find_descendant(n)) return d;
    }
    return nullptr;
}

void GameObject::set_parent(GameObject* new_parent, bool keep_world) {
    if (new_parent == parent_ || new_parent == this) return;
    // A loop would leave the walks up the parent chain, such as world() and root(), without an
    // end.
    for (const GameObject* p = new_parent; p; p = p->parent_)
        if (p == this) return;  // would make a loop
    // Must be read before relinking, while the old parent chain still applies.
    const Placement w = world();
    auto& old_list = parent_ ? parent_->children_ : engine_->roots_;
    std::erase(old_list, this);
    parent_ = new_parent;
    (parent_ ? parent_->children_ : engine_->roots_).push_back(this);
    // Runs after parent_ has changed, since set_position converts against the new parent. A world
    // scale of 2 under a parent scale of 4 becomes 0.5 locally; under a parent scale of 0 the
    // world value is kept to avoid dividing by zero.
    if (keep_world) {
        const Placement pw = parent_ ? parent_->world() : Placement{};
        set_position(w.position);
        local_euler_.z = w.rotation - pw.rotation;
        local_scale_.x = pw.scale.x == 0 ? w.scale.x : w.scale.x / pw.scale.x;
        local_scale_.y = pw.scale.y == 0 ? w.scale.y : w.scale.y / pw.scale.y;
    }
    if (!pending_build_ && !destroying_) refresh_active();
}

void GameObject::set_as_last_sibling() {
    auto& list = parent_ ? parent_->children_ : engine_->roots_;
    std::erase(list, this);
    list.push_back(this);
}

void GameObject::set_as_first_sibling() {
    auto& list = parent_ ? parent_->children_ : engine_->roots_;
    std::erase(list, this);
    list.insert(list.begin(), this);
}

int GameObject::sibling_index() const {
    const auto& list = parent_ ? parent_->children_ : engine_->roots_;
    const auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::string GameObject::path() const {
    std::string p = name;
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name + "/" + p;
    return p;
}

bool GameObject::in_canvas() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->canvas_root;
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

Placement GameObject::world() const {
    Placement local;
    local.position = local_position_;
    local.rotation = local_euler_.z;
    local.scale = {local_scale_.x, local_scale_.y};
    if (!parent_) return local;
    const Placement p = parent_->world();
    Placement w;
    w.position = p.apply(local_position_);
    w.rotation = p.rotation + local.rotation;
    w.scale = {p.scale.x * local.scale.x, p.scale.y * local.scale.y};
    return w;
}

// Undoes the parent's placement in reverse: subtract its position, turn back by its rotation,
// divide by its scale. With a parent at (10, 0), turned 90 degrees and scaled by 2, the target
// (10, 4) gives the offset (0, 4), turned back (4, 0), so local (2, 0). Depth is only offset.
void GameObject::set_position(Vec3 world_position) {
    if (!parent_) {
        local_position_ = world_position;
        return;
    }
    const Placement pw = parent_->world();
    const float r = -pw.rotation * 3.14159265358979f / 180.0f;
    const Vec3 d = world_position - pw.position;
    const float c = std::cos(r), s = std::sin(r);
    local_position_ = {(d.x * c - d.y * s) / (pw.scale.x == 0 ? 1 : pw.scale.x),
                       (d.x * s + d.y * c) / (pw.scale.y == 0 ? 1 : pw.scale.y), d.z};
}

void GameObject::attach(std::unique_ptr<Component> c) {
    c->object_ = this;
    // Taken before the move empties c. It stays valid because only the pointer moves into the
    // vector, not the component.
    Component& ref = *c;
    components_.push_back(std::move(c));
    engine_->component_attached(ref);
}

}  // namespace sk
