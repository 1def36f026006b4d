/*
 * Keeps the tree of game objects and carries it through each frame. Objects live in numbered
 * slots, and a handle pairs a slot with its generation, so a handle kept past its object's
 * destruction stops resolving. destroy() and load_scene() only leave requests; apply_structural()
 * carries them out late in step(), once the update and animate loops are done with their
 * components. Activation sends awake and on_enable and queues start, and build scopes hold it back
 * until a group of objects is complete. Hooks can change the tree, so flags are set before a hook
 * runs and checked again after it.
 */
#include "platform/engine.h"

#include <algorithm>
#include <spdlog/spdlog.h>

#include "platform/graphic.h"

namespace sk {

// The seed is read from services_, not from the moved-from parameter; this relies on services_
// being declared before random_ in the class.
Engine::Engine(EngineServices services) : services_(std::move(services)), random_(services_.seed) {
    if (!services_.backend) {
        BackendOptions headless;
        headless.headless = true;
        headless.asset_dir = default_asset_dir();
        services_.backend = make_backend(headless);
    }
    if (!services_.audio) services_.audio = make_audio_device(false);
    if (!services_.clock) services_.clock = std::make_unique<SystemClock>();
    if (!services_.host) services_.host = std::make_unique<NullHost>();
    if (!services_.store) throw std::invalid_argument("the engine needs a store");
    pending_start_.reserve(128);
    events_.reserve(16);
    host_inbox_.reserve(4);
    world_cmds_.reserve(256);
    world_draws_.reserve(256);
    draw_list_.cmds.reserve(512);
}

Engine::~Engine() {
    // Objects go first, with their hooks, while every service is still there.
    std::vector<GameObject*> roots = roots_;
    // Walks a copy, because destroy_now erases each root from roots_.
    for (auto* r : roots)
        if (alive(r->handle())) destroy_now(*r);
}

// A null host becomes a NullHost, so host() and the Host phase can dereference it without a check.
void Engine::set_host(std::unique_ptr<Host> host) { services_.host = host ? std::move(host) : std::make_unique<NullHost>(); }

// ---- objects ---------------------------------------------------------------------------

GameObject& Engine::create(std::string name, GameObject* parent) {
    std::uint32_t index;
    if (!free_slots_.empty()) {
        // The slot freed last is reused first. Its generation went up when it was freed, so
        // handles to the former object do not match the new one.
        index = free_slots_.back();
        free_slots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& slot = slots_[index];
    slot.object.reset(new GameObject(*this, ObjectHandle{index, slot.generation}, std::move(name)));
    GameObject& o = *slot.object;
    o.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(&o);
    // A waiting object stays inactive in the batch, and components attached to it get no hooks
    // until finish_build.
    if (build_depth_ > 0 || (parent && parent->pending_build_)) {
        o.pending_build_ = true;
        build_batch_.push_back(&o);
    } else {
        o.pending_build_ = false;
        // No hooks are needed here, as the object has no components yet; component_attached sends
        // them as each one is added.
        o.active_in_hierarchy_ = !parent || parent->active_in_hierarchy_;
    }
    return o;
}

bool Engine::alive(ObjectHandle h) const {
    // Generation 0 marks the empty handle. Slots start at 1 and skip 0 when the counter wraps, so
    // an empty handle never matches.
    return h.generation != 0 && h.index < slots_.size() && slots_[h.index].generation == h.generation &&
           slots_[h.index].object;
}

GameObject* Engine::resolve(ObjectHandle h) const { return alive(h) ? slots_[h.index].object.get() : nullptr; }

GameObject* Engine::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (auto* r : roots_) {
        // Several roots may share a name: for "A/B", a root A without a B is passed over and the
        // next A is tried.
        if (r->destroying_ || r->name != first) continue;
        if (slash == std::string_view::npos) return r;
        if (auto* f = r->find(path.substr(slash + 1))) return f;
    }
    // Only a plain name is looked for deeper in the tree; a path has to begin at a root.
    if (slash != std::string_view::npos) return nullptr;
    for (auto* r : roots_) {
        if (r->destroying_) continue;
        if (auto* f = r->find_descendant(path)) return f;
    }
    return nullptr;
}

void Engine::destroy(GameObject& o) {
    if (o.destroying_) return;
    // The object stays alive and resolvable until the Structural phase. The flag makes a second
    // request do nothing and hides the object from find().
    o.destroying_ = true;
    pending_destroy_.push_back(o.handle());
}

void Engine::destroy(GameObject& o, double seconds) {
    if (seconds <= 0) return destroy(o);
    // Due in scaled time, so the countdown stands still while the time scale is 0.
    timed_destroy_.push_back({o.handle(), time_.time + seconds});
}

Engine::BuildScope::~BuildScope() {
    // The depth is already 0 when the hooks run, so an object created inside an awake() is
    // activated directly instead of joining a batch that nobody closes.
    if (--e_.build_depth_ == 0) e_.finish_build();
}

void Engine::finish_build() {
    std::vector<GameObject*> batch;
    // Swapped out first, so a hook that opens a build scope of its own fills a fresh batch and
    // leaves this loop's list alone.
    batch.swap(build_batch_);
    // Every flag is cleared before the first activation, because activate_subtree turns back at a
    // pending object and would leave out children still marked.
    for (auto* o : batch) o->pending_build_ = false;
    for (auto* o : batch) {
        if (o->destroying_ && !alive(o->handle())) continue;
        // Only the tops of the batch are activated here; the recursion reaches the rest. With P
        // and its child C in one batch, P is the top and C follows from it, parent before child.
        const bool batch_root = !o->parent_ || std::find(batch.begin(), batch.end(), o->parent_) == batch.end();
        if (!batch_root) continue;
        if (o->active_self_ && (!o->parent_ || o->parent_->active_in_hierarchy_)) activate_subtree(*o, true);
    }
}

void Engine::component_attached(Component& c) {
    // Orders count up from 1 and are not reused, so they identify a component in the shown lists
    // as well as sorting it.
    c.order_ = ++attached_;
    c.graphic_ = dynamic_cast<Graphic*>(&c);
    if (c.graphic_) c.graphic_->attached();
    GameObject& o = *c.object_;
    // activate_subtree sends awake and on_enable later, when the object is first shown.
    if (o.pending_build_ || !o.active_in_hierarchy_) return;
    c.awoken_ = true;
    c.awake();
    // Everything is tested again after awake(), which may have hidden the object, or hidden and
    // shown it so that on_enable has already gone out.
    if (c.enabled_ && o.active_in_hierarchy_ && !c.enable_sent_) send_enable(c);
    if (!c.start_queued_) {
        c.start_queued_ = true;
        // Stamped with the current frame, which makes start() wait for the next one.
        pending_start_.push_back({&c, o.handle(), time_.frame});
    }
}

// The frame loops follow what is shown: a component joins them before its on_enable and leaves
// before its on_disable, so a hook that shows or hides again leaves the lists right.
void Engine::send_enable(Component& c) {
    // Set before the hook, so that hiding the object from inside on_enable() finds the flag and
    // sends the matching on_disable().
    c.enable_sent_ = true;
    if (c.updates_) updaters_.add(c, c.order_, c.object_->handle());
    if (c.wants_animate_) animators_.add(c, c.order_, c.object_->handle());
    c.on_enable();
}

void Engine::send_disable(Component& c) {
    c.enable_sent_ = false;
    if (c.updates_) updaters_.remove(c.order_);
    if (c.wants_animate_) animators_.remove(c.order_);
    c.on_disable();
}

void Engine::activate_subtree(GameObject& o, bool) {
    // Makes a repeated call harmless: an object already shown gets no second round of hooks.
    if (o.active_in_hierarchy_ || o.pending_build_) return;
    o.active_in_hierarchy_ = true;
    const ObjectHandle h = o.handle();
    // Loops by index because a hook may attach components and grow the vector, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (!c.awoken_) {
            c.awoken_ = true;
            c.awake();
        }
        if (!alive(h) || !o.active_in_hierarchy_) return;  // hidden again from inside a hook
        if (c.enabled_ && !c.enable_sent_) send_enable(c);
        // A component left before the queueing below keeps start_queued_ false, so the next
        // activation queues its start.
        if (!o.active_in_hierarchy_) return;
        if (!c.start_queued_) {
            c.start_queued_ = true;
            pending_start_.push_back({&c, h, time_.frame});
        }
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) {
        GameObject& ch = *o.children_[i];
        // A child switched off itself stays hidden under a shown parent, and one marked for
        // destruction is not woken.
        if (ch.active_self_ && !ch.destroying_) activate_subtree(ch, true);
        if (!o.active_in_hierarchy_) return;
    }
}

void Engine::deactivate_subtree(GameObject& o) {
    if (!o.active_in_hierarchy_) return;
    o.active_in_hierarchy_ = false;
    // Hiding ends the object's tasks for good. Its scheduled calls are left alone here;
    // destroy_now cancels those.
    tasks_.stop_all_of_object(o.handle());
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        // Components that never had on_enable() get no on_disable(), which keeps the two hooks
        // paired.
        if (c.enable_sent_) send_disable(c);
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) deactivate_subtree(*o.children_[i]);
}

void Engine::destroy_now(GameObject& o) {
    if (!alive(o.handle())) return;
    o.destroying_ = true;
    // on_disable() goes out while the whole subtree still exists, before the first on_destroy().
    deactivate_subtree(o);
    // Hooks for the whole subtree first, children before parents, then free everything.
    std::vector<GameObject*> order;
    // Lists children before their parent: for A with children B and C, and D under B, the order is
    // D, B, C, A.
    auto collect = [&](auto& self, GameObject& n) -> void {
        n.destroying_ = true;
        for (auto* ch : n.children_) self(self, *ch);
        order.push_back(&n);
    };
    collect(collect, o);
    for (auto* n : order)
        for (std::size_t i = 0; i < n->components_.size(); ++i) {
            Component& c = *n->components_[i];
            // A component that was never shown had no awake() and so gets no on_destroy() either.
            if (c.awoken_) c.on_destroy();
        }
    // Only the top is unlinked from a list that outlives it; the lists inside the subtree are
    // freed with their owners.
    std::erase(o.parent_ ? o.parent_->children_ : roots_, &o);
    for (auto* n : order) {
        tasks_.stop_all_of_object(n->handle());
        invoker_.cancel_all_of_object(n->handle());
        n->life_.reset();  // every Ref to it reads as absent from now on
    }
    for (auto* n : order) {
        Slot& slot = slots_[n->handle().index];
        // Raising the generation is what turns every remaining handle to this object stale; 0 is
        // skipped as it means no object.
        ++slot.generation;
        if (slot.generation == 0) slot.generation = 1;
        free_slots_.push_back(n->handle().index);
        slot.object.reset();
    }
    // pending_start_ may still hold pointers to the freed components, so it is to be compacted.
    lists_dirty_ = true;
}

// ---- scenes and templates ------------------------------------------------------------------

void Engine::register_scene(int index, std::string name, SceneBuilder builder) {
    // A scene sharing either the index or the name is replaced, so both ways of lookup find a
    // single entry.
    std::erase_if(scenes_, [&](const SceneInfo& s) { return s.index == index || s.name == name; });
    scenes_.push_back({index, std::move(name), std::move(builder)});
}

void Engine::register_template(std::string name, TemplateBuilder builder) { templates_[std::move(name)] = std::move(builder); }

bool Engine::has_template(std::string_view name) const { return templates_.contains(std::string(name)); }

std::vector<std::string> Engine::template_names() const {
    std::vector<std::string> out;
    for (const auto& [name, builder] : templates_) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

void Engine::load_scene(std::string_view name) {
    for (const auto& s : scenes_)
        if (s.name == name) return load_scene(s.index);
    spdlog::error("no scene named '{}'", name);
}

void Engine::load_scene(int index) {
    for (const auto& s : scenes_)
        if (s.index == index) {
            // Only noted here, and switched in the Structural phase; when several loads are asked
            // for in one frame, the last wins.
            pending_scene_ = index;
            return;
        }
    spdlog::error("no scene number {}", index);
}

void Engine::reload_scene() {
    if (scene_index_ >= 0) pending_scene_ = scene_index_;
}

GameObject* Engine::instantiate(std::string_view name, GameObject* parent) {
    const auto it = templates_.find(std::string(name));
    if (it == templates_.end()) {
        spdlog::warn("no template named '{}'", name);
        return nullptr;
    }
    GameObject* root = nullptr;
    {
        // Closes before the return, after position and scale are set, so awake() sees them. Inside
        // an outer scope the hooks wait for that one instead.
        BuildScope scope(*this);
        root = it->second(*this, parent);
        if (root) {
            if (parent && root->parent() != parent) root->set_parent(parent, false);
            root->set_local_position({0, 0, 0});
            root->set_local_scale(1);
        }
    }
    return root;
}

void Engine::switch_scene() {
    const int index = pending_scene_;
    // Cleared before any hook or builder runs, so a load requested by one of them is kept for the
    // next frame.
    pending_scene_ = -1;
    const auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const SceneInfo& s) { return s.index == index; });
    if (it == scenes_.end()) return;
    std::vector<GameObject*> roots = roots_;
    for (auto* r : roots)
        if (!r->keep_across_scenes && alive(r->handle())) destroy_now(*r);
    compact_lists();
    camera_ = Camera{};
    scene_index_ = it->index;
    scene_name_ = it->name;
    spdlog::debug("scene '{}' ({}) loaded", scene_name_, scene_index_);
    // Lives to the end of the function: the scene's objects wake together after the builder
    // returns, with the new scene index and name already in place.
    BuildScope scope(*this);
    it->builder(*this);
}

ClipId Engine::clip(std::string_view name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? -1 : it->second;
}

// ---- the frame -------------------------------------------------------------------------------

void Engine::step(float unscaled_delta) {
    time_.frame++;
    time_.unscaled_delta = unscaled_delta;
    time_.delta = unscaled_delta * time_.time_scale;
    time_.unscaled_time += unscaled_delta;
    time_.time += time_.delta;

    observe(FramePhase::Input);
    services_.backend->poll_events(events_);
    if (event_observer)
        for (const auto& e : events_) event_observer(e);
    // Quitting only raises a flag; the frame still runs to its end.
    for (const auto& e : events_)
        if (e.kind == PlatformEvent::Kind::Quit) request_quit();
    input_.dispatch(events_);
    events_.clear();
    // Going to the background triggers a store checkpoint in the same frame, before any other
    // phase runs.
    if (input_.went_to_background()) services_.store->checkpoint();

    observe(FramePhase::Host);
    services_.host->take_callbacks(host_inbox_);
    for (std::size_t i = 0; i < host_inbox_.size(); ++i)
        if (host_callback_handler) host_callback_handler(host_inbox_[i]);
    host_inbox_.clear();

    observe(FramePhase::Invokes);
    invoker_.run_due([this](ObjectHandle h) { return alive(h); });

    observe(FramePhase::Tasks);
    tasks_.run_due();

    observe(FramePhase::Start);
    run_starts();

    observe(FramePhase::Update);
    run_updates();

    observe(FramePhase::Physics);
    physics_time_ += time_.delta;
    // Leftover time carries over: a scaled delta of 0.05 runs two 0.02 steps and keeps 0.01. The
    // small tolerance lets a sum such as 0.0199999996 count as a full step despite rounding.
    while (physics_time_ >= FrameTime::physics_step - 1e-6) {
        physics_time_ -= FrameTime::physics_step;
        physics_.step([this](ObjectHandle h) { return alive(h); });
    }

    observe(FramePhase::Animate);
    run_animate();

    observe(FramePhase::Structural);
    const bool switched = apply_structural();

    observe(FramePhase::Draw);
    // A scene built this frame has not run its starts yet (panels still open, pop-ins at full
    // size): the screen keeps the last frame until the new scene has had its first frame.
    if (renders_ && !switched) services_.backend->render(build_draw_list());
    // Audio advances by real time, so it goes on at time scale 0.
    services_.audio->advance(unscaled_delta);
}

void Engine::run_starts() {
    // Components queued before this frame start now; those queued during it wait a frame.
    const std::uint64_t frame = time_.frame;
    for (std::size_t i = 0; i < pending_start_.size(); ++i) {
        PendingStart& p = pending_start_[i];
        if (!p.c || p.frame >= frame) continue;
        // The owner's handle is checked before the component is touched, as the pointer may
        // outlive it.
        if (!alive(p.owner)) {
            p.c = nullptr;
            continue;
        }
        Component* c = p.c;
        if (!c->is_active_and_enabled()) continue;  // starts when it is next shown
        // The entry is cleared before start(), which may queue more components and move the
        // vector, leaving p dangling.
        p.c = nullptr;
        c->started_ = true;
        c->start();
    }
    std::erase_if(pending_start_, [](const PendingStart& p) { return !p.c; });
}

void Engine::run_updates() {
    updaters_.walk(attached_, [this](Component& c, ObjectHandle owner) {
        // Since Start comes before Update, a component gets its first update() in the same frame
        // as its start(), never earlier.
        if (alive(owner) && c.started_ && c.is_active_and_enabled()) c.update();
    });
}

void Engine::run_animate() {
    animators_.walk(attached_, [this](Component& c, ObjectHandle owner) {
        // Unlike the update loop this does not ask for started_, so a component may animate in the
        // frame it is shown, before its start().
        if (alive(owner) && c.is_active_and_enabled()) c.animate(time_.delta, time_.unscaled_delta);
    });
}

bool Engine::apply_structural() {
    if (!timed_destroy_.empty()) {
        for (auto& t : timed_destroy_)
            if (t.due <= time_.time + 1e-9) {
                if (GameObject* o = resolve(t.object)) destroy(*o);
                // An empty handle marks the entry as done for the erase below, also when the
                // object was already gone.
                t.object = {};
            }
        std::erase_if(timed_destroy_, [](const TimedDestroy& t) { return !t.object; });
    }
    // Destroys requested by on_destroy hooks run in the same pass.
    for (std::size_t i = 0; i < pending_destroy_.size(); ++i)
        if (GameObject* o = resolve(pending_destroy_[i])) destroy_now(*o);
    pending_destroy_.clear();
    // Read after the destroys, so a scene load requested by an on_destroy() hook still happens in
    // this frame.
    const bool switching = pending_scene_ >= 0;
    if (switching) switch_scene();
    if (lists_dirty_) compact_lists();
    return switching;
}

void Engine::compact_lists() {
    std::erase_if(pending_start_, [this](const PendingStart& p) { return !p.c || !alive(p.owner); });
    lists_dirty_ = false;
}

}  // namespace sk
