// Building the frame's draw list: world graphics sorted by (sorting order, depth, tree
// order), then the canvases in their order, each in tree order.
#include <algorithm>

#include "platform/engine.h"
#include "platform/graphic.h"

namespace sk {

namespace {

// The three vectors run in parallel: entry i of each belongs to the same command, which
// build_draw_list relies on when it pairs them up.
struct WorldEmitter final : DrawEmitter {
    WorldEmitter(const Camera& c, std::vector<DrawCmd>& cmds_, std::vector<int>& orders_, std::vector<float>& zs_)
        : DrawEmitter(c, false), cmds(cmds_), orders(orders_), zs(zs_) {}
    void emit(const DrawCmd& cmd, int sorting_order, float z) override {
        cmds.push_back(cmd);
        orders.push_back(sorting_order);
        zs.push_back(z);
    }
    std::vector<DrawCmd>& cmds;
    std::vector<int>& orders;
    std::vector<float>& zs;
};

// Order and depth are dropped because tree order alone decides here. Commands go straight into the
// final list.
struct CanvasEmitter final : DrawEmitter {
    CanvasEmitter(const Camera& c, std::vector<DrawCmd>& out_) : DrawEmitter(c, true), out(out_) {}
    void emit(const DrawCmd& cmd, int, float) override { out.push_back(cmd); }
    std::vector<DrawCmd>& out;
};

// Passes placement and alpha down the recursion, so no object has to climb to its root again. An
// inactive or destroyed object cuts off its whole subtree.
void walk(GameObject& o, const Placement& parent, bool has_parent, float alpha, DrawEmitter& out) {
    if (!o.active_in_hierarchy() || o.destroyed()) return;
    Placement w;
    if (has_parent) {
        w.position = parent.apply(o.local_position());
        w.rotation = parent.rotation + o.local_rotation();
        w.scale = {parent.scale.x * o.local_scale().x, parent.scale.y * o.local_scale().y};
    } else {
        w.position = o.local_position();
        w.rotation = o.local_rotation();
        w.scale = {o.local_scale().x, o.local_scale().y};
    }
    // Alphas multiply along the path: a 0.5 group inside a 0.5 group draws at 0.25.
    const float a = alpha * o.group_alpha;
    for (const auto& c : o.components())
        if (Graphic* g = c->as_graphic(); g && g->enabled()) g->draw(out, w, a);
    for (auto* ch : o.children()) walk(*ch, w, true, a, out);
}

}  // namespace

const DrawList& Engine::build_draw_list() {
    draw_list_.reset();
    world_cmds_.clear();
    world_draws_.clear();
    // Kept between calls for their capacity. They must be cleared together with world_cmds_, or
    // the indices stop matching.
    static thread_local std::vector<int> orders;
    static thread_local std::vector<float> zs;
    orders.clear();
    zs.clear();
    WorldEmitter world(camera_, world_cmds_, orders, zs);
    for (auto* r : roots_)
        if (!r->canvas_root) walk(*r, {}, false, 1, world);
    for (std::uint32_t i = 0; i < world_cmds_.size(); ++i) world_draws_.push_back({orders[i], zs[i], i, i});
    // Sorts small records instead of the commands. With (order, z) of (1, 9), (0, 2) and (0, 5),
    // the result is (0, 5), (0, 2), (1, 9). std::sort is not stable, so seq keeps full ties in
    // tree order from frame to frame.
    std::sort(world_draws_.begin(), world_draws_.end(), [](const WorldDraw& a, const WorldDraw& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;  // farther first
        return a.seq < b.seq;
    });
    for (const auto& d : world_draws_) draw_list_.cmds.push_back(world_cmds_[d.cmd]);

    // Created only after the sorted world commands are in the list, so canvases land on top of
    // them.
    CanvasEmitter canvas(camera_, draw_list_.cmds);
    std::pair<int, std::size_t> canvases[32];  // (order, root index): sorted without allocating
    std::size_t n = 0;
    for (std::size_t i = 0; i < roots_.size() && n < 32; ++i)
        if (roots_[i]->canvas_root) canvases[n++] = {roots_[i]->canvas_order, i};
    // Pairs compare by canvas order, then root index: (5, 0), (1, 3), (1, 2) becomes (1, 2), (1,
    // 3), (5, 0).
    std::sort(canvases, canvases + n);
    for (std::size_t i = 0; i < n; ++i) walk(*roots_[canvases[i].second], {}, false, 1, canvas);
    return draw_list_;
}

bool Engine::screenshot(const std::string& path) { return services_.backend->screenshot(path, build_draw_list()); }

}  // namespace sk
