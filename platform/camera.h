#pragma once
// The world camera: orthographic, 10 units tall, centred on `position`. Screen points are
// design pixels (1920 x 1080, origin top-left, y down); viewport points run 0..1 with y up.
#include "platform/gfx/backend.h"
#include "platform/math.h"

namespace sk {

struct Camera {
    Vec2 position;
    float orthographic_size = 5;  // half the visible height in world units

    float pixels_per_unit() const { return kDesignHeight / (2 * orthographic_size); }
    Vec2 world_to_screen(Vec3 w) const {
        const float k = pixels_per_unit();
        return {kDesignWidth / 2 + (w.x - position.x) * k, kDesignHeight / 2 - (w.y - position.y) * k};
    }
    Vec3 screen_to_world(Vec2 s) const {
        const float k = pixels_per_unit();
        return {position.x + (s.x - kDesignWidth / 2) / k, position.y - (s.y - kDesignHeight / 2) / k, 0};
    }
    Vec2 world_to_viewport(Vec3 w) const {
        const Vec2 s = world_to_screen(w);
        return {s.x / kDesignWidth, 1 - s.y / kDesignHeight};
    }
    Vec3 viewport_to_world(Vec2 v) const { return screen_to_world({v.x * kDesignWidth, (1 - v.y) * kDesignHeight}); }
    // Canvas reference pixels (origin centre, y up) to screen pixels and back.
    static Vec2 canvas_to_screen(Vec3 c) { return {kDesignWidth / 2 + c.x, kDesignHeight / 2 - c.y}; }
    static Vec3 screen_to_canvas(Vec2 s) { return {s.x - kDesignWidth / 2, kDesignHeight / 2 - s.y, 0}; }
};

}  // namespace sk
