/*
 * Each update goes back to the position the holder asked for, limits it to the allowed area, and
 * if the bubble would cover something there, searches nearby for the cheapest spot. clamped
 * supplies the limits and covered the hidden area that dominates the cost. aimed_ and lastPlaced_
 * carry over between frames, so the bubble's own shift is not taken for a new aim.
 */
#include "specials/KeepOnScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/physics.h"

namespace sk {

namespace {

float overlap_area(const Rect& a, const Rect& b) {
    const float w = std::min(a.xmax, b.xmax) - std::max(a.xmin, b.xmin);
    const float h = std::min(a.ymax, b.ymax) - std::max(a.ymin, b.ymin);
    // Both sides are tested because two negative gaps would multiply to a positive area.
    return w > 0 && h > 0 ? w * h : 0;
}

Rect box_at(Vec2 c, Vec2 half) { return {c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y}; }

}  // namespace

Vec2 KeepOnScreen::clamped(Vec2 c, bool overPlaces) const {
    // A bubble larger than the visible area gets a range of 0 and is centred, which also keeps
    // std::clamp's bounds in order.
    const float maxX = std::max(0.0f, limit.x - halfSize.x), maxY = std::max(0.0f, limit.y - halfSize.y);
    const float y = std::min(c.y, highestY);
    return {std::clamp(c.x, -maxX, maxX), std::clamp(overPlaces ? std::max(y, lowestY) : y, -maxY, maxY)};
}

float KeepOnScreen::covered(Vec2 c) const {
    const Rect bubble = box_at(c, halfSize);
    float area = 0;
    if (const GameObject* holder = game_object().parent(); holder && (pointedHalf.x > 0 || pointedHalf.y > 0))
        area += overlap_area(bubble, box_at(holder->position().xy() + pointedOffset, pointedHalf));
    for (const Keepout& k : keepouts) {
        if (!k.object || !k.object->active_in_hierarchy()) continue;
        if (k.whileTouchable && !k.whileTouchable->enabled()) continue;
        area += overlap_area(bubble, box_at(k.object->position().xy() + k.offset, k.half));
    }
    return area;
}

void KeepOnScreen::update() {
    GameObject& o = game_object();
    // Someone else moved the bubble: that is the new place to aim at.
    if (!placed_ || !(o.local_position() == lastPlaced_)) aimed_ = o.local_position();
    o.set_local_position(aimed_);
    const Vec3 aimedWorld = o.position();
    const bool overPlaces = aimedWorld.x >= lowestFromX && aimedWorld.x <= lowestToX;  // before sliding in
    const Vec2 want = clamped(aimedWorld.xy(), overPlaces);
    Vec2 best = want;
    if (covered(want) > 0) {
        // The nearest clear place: sideways first, then a little higher or lower; when nothing is
        // clear, the place that hides least.
        constexpr float kRises[] = {0, 0.8f, 1.6f, -0.8f, 2.4f};
        constexpr float kStep = 0.25f;
        constexpr int kSteps = 40;
        float bestCost = 1e30f;
        for (const float rise : kRises) {
            for (int k = 0; k <= 2 * kSteps; ++k) {
                // Alternates right and left with growing distance: k = 0, 1, 2, 3 gives 0, 0.25,
                // -0.25, 0.5, up to 10 either way.
                const float shift = static_cast<float>((k + 1) / 2) * kStep * (k % 2 ? 1.0f : -1.0f);
                const Vec2 c = clamped({want.x + shift, want.y + rise}, overPlaces);
                const float cost = covered(c) * 100 + std::abs(c.x - want.x) + 1.5f * std::abs(c.y - want.y);
                if (cost < bestCost) {
                    bestCost = cost;
                    best = c;
                }
            }
        }
    }
    o.set_position({best.x, best.y, aimedWorld.z});
    // Read back after the move, so next frame's comparison uses the local value as it is stored.
    lastPlaced_ = o.local_position();
    placed_ = true;
}

}  // namespace sk
