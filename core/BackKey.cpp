#include "core/BackKey.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

namespace sk {

namespace {

// Walks a subtree in drawing order (later siblings over earlier ones), keeping the last match.
void find_last(GameObject& o, Button*& last) {
    if (!o.active_in_hierarchy() || o.destroyed()) return;
    if (o.get<BackKeyButton>())
        if (Button* b = o.get<Button>(); b && b->interactable) last = b;
    for (GameObject* child : o.children()) find_last(*child, last);
}

}  // namespace

Button* topmost_back_button(Engine& e) {
    // World objects first, then the canvases from the lowest to the highest, as they are drawn.
    std::vector<GameObject*> roots(e.roots().begin(), e.roots().end());
    std::stable_sort(roots.begin(), roots.end(), [](const GameObject* a, const GameObject* b) {
        const int ka = a->canvas_root ? a->canvas_order : std::numeric_limits<int>::min();
        const int kb = b->canvas_root ? b->canvas_order : std::numeric_limits<int>::min();
        return ka < kb;
    });
    Button* last = nullptr;
    for (GameObject* root : roots) find_last(*root, last);
    return last;
}

bool press_back_button(Engine& e) {
    Button* b = topmost_back_button(e);
    if (b) b->click();
    return b != nullptr;
}

}  // namespace sk
