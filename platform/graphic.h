#pragma once
// A component that draws. The engine walks the active tree each drawn frame and asks every
// graphic for its commands, with the object's world placement and inherited alpha.
#include "platform/camera.h"
#include "platform/component.h"
#include "platform/gfx/draw_list.h"
#include "platform/math.h"

namespace sk {

struct DrawEmitter {
    const Camera& camera;
    bool canvas;  // placement is in canvas reference pixels, not world units
    // World commands are sorted by (sorting order, depth); canvas commands keep tree order.
    virtual void emit(const DrawCmd& cmd, int sorting_order, float z) = 0;

    Vec2 to_screen(Vec3 p) const { return canvas ? Camera::canvas_to_screen(p) : camera.world_to_screen(p); }
    float pixels_per_unit() const { return canvas ? 1.0f : camera.pixels_per_unit(); }

protected:
    DrawEmitter(const Camera& c, bool on_canvas) : camera(c), canvas(on_canvas) {}
    ~DrawEmitter() = default;
};

class Graphic : public Component {
public:
    virtual void draw(DrawEmitter& out, const Placement& world, float alpha) = 0;
    // World graphics draw and take touches by this order (higher on top).
    virtual int sorting_order() const { return 0; }
    // Called once, as soon as the graphic is attached to its object (hidden or not, before awake):
    // a graphic looks its pictures up here, so that showing it later allocates nothing.
    virtual void attached() {}
};

}  // namespace sk
