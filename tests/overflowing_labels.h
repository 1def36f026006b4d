#pragma once
// For the tests of how a scene reads: the labels whose text does not fit their box.
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/rect_transform.h"
#include "platform/ui.h"

namespace sk::test {

// Every label below `o`, shown or not, whose text does not fit its box, with its size and the box's.
inline void collect_overflows(Engine& engine, GameObject& o, std::vector<std::string>& out) {
    if (auto* l = o.get<Label>(); l && !l->text().empty()) {
        const Vec2 box = element_size(o);
        float w = 0, h = 0;
        engine.backend().measure_text(l->text(), l->font_px, box.x, w, h);
        if (w > box.x + 0.5f || h > box.y + 0.5f)
            out.push_back(o.path() + " \"" + l->text() + "\" " + std::to_string(w) + "x" + std::to_string(h) + " in " +
                          std::to_string(box.x) + "x" + std::to_string(box.y));
    }
    for (GameObject* c : o.children()) collect_overflows(engine, *c, out);
}

// The same over the whole scene.
inline std::vector<std::string> overflowing_labels(Engine& engine) {
    std::vector<std::string> out;
    for (GameObject* r : engine.roots()) collect_overflows(engine, *r, out);
    return out;
}

}  // namespace sk::test
