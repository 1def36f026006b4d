#pragma once
// Box colliders and the fixed-step overlap tests. Pairs are found by sweep and prune along
// x, so the cost follows the number of near pairs, not the square of all colliders.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace sk {

class BoxCollider final : public Component {
public:
    Vec2 size{1, 1};  // local units, scaled by the object's world scale
    Vec2 offset;
    // Touch order when the object has no sprite; a sprite's sorting order wins.
    int touch_order = 0;

    Rect world_box() const;
    void awake() override;
    void on_destroy() override;

private:
    friend class Physics;
    std::uint32_t slot_ = UINT32_MAX;
};

class Physics {
public:
    Physics() {
        pairs_.reserve(256);
        next_pairs_.reserve(256);
        boxes_.reserve(128);
    }
    void add(BoxCollider& c, ObjectHandle owner);
    // Tells the partners of a dying collider that their overlaps ended.
    void remove(BoxCollider& c);

    // One fixed step: overlap for every touching pair, overlap-end for pairs that parted
    // (also when a collider was switched off, hidden or destroyed).
    template <class IsAlive>
    void step(IsAlive&& is_alive);

    // Colliders containing a world point, active and enabled, in registration order.
    template <class Fn>
    void for_each_at(Vec2 p, Fn&& fn) const;
    std::size_t size() const { return slots_.size() - free_.size(); }

private:
    struct Slot {
        BoxCollider* collider = nullptr;
        ObjectHandle owner;
        std::uint32_t generation = 1;
    };
    struct Box {
        Rect r;
        std::uint32_t slot;
    };
    struct Pair {
        std::uint32_t a, b;          // slots, a < b
        std::uint32_t ga, gb;        // their generations
        bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
        bool operator==(const Pair& o) const { return a == o.a && b == o.b && ga == o.ga && gb == o.gb; }
    };
    void find_pairs();
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<Box> boxes_;
    std::vector<Pair> pairs_, next_pairs_;
};

template <class IsAlive>
void Physics::step(IsAlive&& is_alive) {
    find_pairs();
    auto live = [&](std::uint32_t slot, std::uint32_t gen) -> BoxCollider* {
        if (slot >= slots_.size()) return nullptr;
        const Slot& s = slots_[slot];
        if (s.generation != gen || !s.collider || !is_alive(s.owner)) return nullptr;
        return s.collider;
    };
    auto notify = [](BoxCollider* self, BoxCollider* other, bool ended) {
        // The callbacks may switch colliders or objects; the list of components is stable
        // within a frame because structural changes wait for the end of the frame.
        for (const auto& comp : self->game_object().components()) {
            if (ended)
                comp->on_overlap_end(*other);
            else
                comp->on_overlap(*other);
        }
    };
    // Pairs that parted.
    for (const Pair& p : pairs_) {
        if (std::binary_search(next_pairs_.begin(), next_pairs_.end(), p)) continue;
        BoxCollider* a = live(p.a, p.ga);
        BoxCollider* b = live(p.b, p.gb);
        if (a && b) {  // a destroyed side already told its partner in remove()
            notify(a, b, true);
            notify(b, a, true);
        }
    }
    pairs_.swap(next_pairs_);
    for (const Pair& p : pairs_) {
        BoxCollider* a = live(p.a, p.ga);
        BoxCollider* b = live(p.b, p.gb);
        if (!a || !b) continue;
        notify(a, b, false);
        notify(b, a, false);
    }
}

template <class Fn>
void Physics::for_each_at(Vec2 p, Fn&& fn) const {
    for (const Slot& s : slots_) {
        if (!s.collider || !s.collider->is_active_and_enabled()) continue;
        if (s.collider->world_box().contains(p)) fn(*s.collider);
    }
}

}  // namespace sk
