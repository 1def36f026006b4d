/*
 * Turns colliders into world boxes, keeps them in reusable slots and finds the pairs that overlap.
 * Colliders register in awake and leave in on_destroy. Each fixed step, find_pairs fills
 * next_pairs_, which step in the header compares with pairs_ to tell which overlaps ended.
 */
#include "platform/physics.h"

#include "platform/engine.h"
#include "platform/game_object.h"

namespace sk {

Rect BoxCollider::world_box() const {
    const Placement w = game_object().world();
    const Vec3 c = w.apply({offset.x, offset.y, 0});
    // The offset turns with the object but the box stays axis-aligned, so rotation does not change
    // its extent. Taking abs keeps min below max under a negative scale.
    const float hw = std::abs(size.x * w.scale.x) / 2, hh = std::abs(size.y * w.scale.y) / 2;
    return {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
}

void BoxCollider::awake() { engine().physics().add(*this, game_object().handle()); }
void BoxCollider::on_destroy() { engine().physics().remove(*this); }

void Physics::add(BoxCollider& c, ObjectHandle owner) {
    // A collider that already holds a slot is left alone, so adding twice is harmless.
    if (c.slot_ != UINT32_MAX) return;
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[slot].collider = &c;
    slots_[slot].owner = owner;
    c.slot_ = slot;
}

void Physics::remove(BoxCollider& c) {
    const std::uint32_t slot = c.slot_;
    if (slot >= slots_.size() || slots_[slot].collider != &c) return;
    const std::uint32_t gen = slots_[slot].generation;
    // Partners are told while the slot is still filled and the collider still exists. A pair whose
    // partner slot has since changed generation is skipped.
    for (const Pair& p : pairs_) {
        std::uint32_t other = UINT32_MAX, other_gen = 0;
        if (p.a == slot && p.ga == gen) other = p.b, other_gen = p.gb;
        if (p.b == slot && p.gb == gen) other = p.a, other_gen = p.ga;
        if (other == UINT32_MAX || slots_[other].generation != other_gen || !slots_[other].collider) continue;
        BoxCollider* partner = slots_[other].collider;
        for (const auto& comp : partner->game_object().components()) comp->on_overlap_end(c);
    }
    std::erase_if(pairs_, [&](const Pair& p) { return p.a == slot || p.b == slot; });
    slots_[slot].collider = nullptr;
    slots_[slot].owner = {};
    // The slot number will be reused, so the new generation makes old pairs fail the lookup in
    // step instead of reaching the next collider there.
    ++slots_[slot].generation;
    free_.push_back(slot);
    c.slot_ = UINT32_MAX;
}

void Physics::find_pairs() {
    boxes_.clear();
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        if (!s.collider || !s.collider->is_active_and_enabled()) continue;
        boxes_.push_back({s.collider->world_box(), i});
    }
    std::sort(boxes_.begin(), boxes_.end(), [](const Box& a, const Box& b) { return a.r.xmin < b.r.xmin; });
    next_pairs_.clear();
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        // Boxes are sorted by left edge, so the first one starting past this right edge ends the
        // search. With x ranges 0 to 2, 1 to 3 and 5 to 6, the first box is tested against the
        // second and stops at the third.
        for (std::size_t j = i + 1; j < boxes_.size() && boxes_[j].r.xmin < boxes_[i].r.xmax; ++j) {
            if (!boxes_[i].r.overlaps(boxes_[j].r)) continue;
            std::uint32_t a = boxes_[i].slot, b = boxes_[j].slot;
            // Slots go in ascending order so that a pair looks the same whichever box lies further
            // left.
            if (a > b) std::swap(a, b);
            next_pairs_.push_back({a, b, slots_[a].generation, slots_[b].generation});
        }
    }
    // step looks pairs up by binary search, which needs this order.
    std::sort(next_pairs_.begin(), next_pairs_.end());
}

}  // namespace sk
