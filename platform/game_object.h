#pragma once
// An object of a scene: a name, an active flag, a parent and ordered children, a transform
// (local position, rotation in degrees, scale; world values derived) and components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace sk {

class Engine;

class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    // Survives scene loads (only meaningful on a root object).
    bool keep_across_scenes = false;
    // A root marked as canvas holds screen-space UI: local units are reference pixels
    // (1920 x 1080), origin at the screen centre, y up.
    bool canvas_root = false;
    int canvas_order = 0;  // canvases draw and take touches in this order, highest on top
    // Multiplies the alpha of everything drawn in this subtree (alpha tweens, fades).
    float group_alpha = 1;

    Engine& engine() const { return *engine_; }
    ObjectHandle handle() const { return handle_; }
    bool destroyed() const { return destroying_; }
    // Expires when the object is destroyed (see Ref).
    std::weak_ptr<const bool> life() const { return life_; }

    // Active flags.
    bool active_self() const { return active_self_; }
    bool active_in_hierarchy() const { return active_in_hierarchy_; }
    void set_active(bool on);

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    // "A/B/C" below this object.
    GameObject* find(std::string_view path) const;
    // The first descendant (depth first) with this exact name.
    GameObject* find_descendant(std::string_view name) const;
    // Keeps the world placement unless `keep_world` is false (then the local values stay).
    void set_parent(GameObject* new_parent, bool keep_world = true);
    void set_as_last_sibling();  // bring to front among siblings
    void set_as_first_sibling();
    int sibling_index() const;
    std::string path() const;  // "Root/Child/Leaf"
    bool in_canvas() const;
    GameObject& root();

    // Transform.
    Vec3 local_position() const { return local_position_; }
    void set_local_position(Vec3 p) { local_position_ = p; }
    Vec3 local_euler() const { return local_euler_; }
    void set_local_euler(Vec3 e) { local_euler_ = e; }
    float local_rotation() const { return local_euler_.z; }
    void set_local_rotation(float degrees) { local_euler_.z = degrees; }
    Vec3 local_scale() const { return local_scale_; }
    void set_local_scale(Vec3 s) { local_scale_ = s; }
    void set_local_scale(float s) { local_scale_ = {s, s, s}; }
    Placement world() const;
    Vec3 position() const { return world().position; }
    void set_position(Vec3 world_position);
    Vec2 lossy_scale() const { return world().scale; }

    // Components.
    template <class T, class... Args>
    T& add(Args&&... args);
    template <class T>
    T* get() const;
    template <class T>
    T* get_in_children() const;  // this object first, then descendants depth first
    template <class T>
    T* get_in_parent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    GameObject(Engine& engine, ObjectHandle handle, std::string name_);
    void attach(std::unique_ptr<Component> c);
    void refresh_active();

    Engine* engine_;
    ObjectHandle handle_;
    std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
    bool active_self_ = true;
    bool active_in_hierarchy_ = false;  // set when activated by the engine
    bool pending_build_ = true;         // built inside a build scope, not yet activated
    bool destroying_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 local_position_;
    Vec3 local_euler_;
    Vec3 local_scale_{1, 1, 1};
};

template <class T, class... Args>
T& GameObject::add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    // A class that leaves update() as Component's empty one never joins the update loop.
    ref.updates_ = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
    attach(std::move(c));
    return ref;
}

template <class T>
T* GameObject::get() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* GameObject::get_in_children() const {
    if (auto* t = get<T>()) return t;
    for (auto* ch : children_)
        if (auto* t = ch->get_in_children<T>()) return t;
    return nullptr;
}

template <class T>
T* GameObject::get_in_parent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (auto* t = o->get<T>()) return t;
    return nullptr;
}

}  // namespace sk
