/*
 * Builds one JSON value from the engine: scene and time fields, the stored entries, and a walk
 * from each root that fills the label and object lists together. The text form is made from that
 * value, and the file writer saves that text under a temporary name before renaming it into place.
 */
#include "app/state_dump.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/LevelManager.h"
#include "core/progress/ScrambledCounter.h"
#include "core/progress/ScrambledCounterKeys.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/ui.h"

namespace sk {

namespace {

using nlohmann::json;

// Four decimals keep float noise out of the text; minus zero reads as zero.
json rounded(double v) {
    // JSON has no NaN or infinity, so these become null.
    if (!std::isfinite(v)) return nullptr;
    // For example 1.23456 becomes 12345.6, then 12346, then 1.2346. A value of -0.00001 rounds to
    // minus zero, which the next line turns into 0.0.
    const double r = std::round(v * 10000.0) / 10000.0;
    return r == 0 ? 0.0 : r;
}

json store_members(const PrefStore& store) {
    json out = json::object();
    for (const auto& e : store.entries()) {
        json entry;
        if (e.is_int)
            entry["raw"] = e.int_value;
        else
            entry["raw"] = e.text_value;
        // The value the game plays with, as the counter reads it.
        if (is_scrambled_counter_key(e.key)) entry["decoded"] = get_counter(store, e.key);
        out[e.key] = std::move(entry);
    }
    return out;
}

// Null means no enabled text component, which differs from a shown text that is empty. A Label
// wins over a WorldText on the same object. The pointer refers to the component's own string, so
// it must not be kept.
const std::string* shown_text(const GameObject& o) {
    if (const auto* l = o.get<Label>(); l && l->is_active_and_enabled()) return &l->text();
    if (const auto* w = o.get<WorldText>(); w && w->is_active_and_enabled()) return &w->text();
    return nullptr;
}

// Adds an object before its children, which gives the depth-first order. Both outputs are shared
// by the whole walk, so label keys stay unique across roots too.
void walk(const GameObject& o, json& labels, json& objects) {
    const std::string path = o.path();
    json entry;
    entry["path"] = path;
    entry["active"] = o.active_in_hierarchy();
    const Vec3 p = o.position();
    entry["position"] = json::array({rounded(p.x), rounded(p.y), rounded(p.z)});
    if (const auto* box = o.get<BoxCollider>()) {
        const Rect r = box->world_box();
        entry["collider"] = json::array({rounded(r.xmin), rounded(r.ymin), rounded(r.xmax), rounded(r.ymax)});
    } else {
        entry["collider"] = nullptr;
    }
    objects.push_back(std::move(entry));
    if (const std::string* text = shown_text(o)) {
        // Two shown labels on one path would overwrite each other: later ones get a number.
        std::string key = path;
        // Three shown labels on "Canvas/Text" get the keys "Canvas/Text", "Canvas/Text #2" and
        // "Canvas/Text #3".
        for (int n = 2; labels.contains(key); ++n) key = path + " #" + std::to_string(n);
        labels[key] = *text;
    }
    for (const auto* c : o.children()) walk(*c, labels, objects);
}

}  // namespace

json state_dump(Engine& engine) {
    json d;
    d["scene"] = engine.scene_name();
    d["scene_index"] = engine.scene_index();
    d["levelNo"] = LevelManager::levelNo;
    d["envNo"] = MenuManager::envNo;
    d["time_scale"] = rounded(engine.time().time_scale);
    d["game_time"] = rounded(engine.time().unscaled_time);
    d["frame"] = engine.time().frame;
    d["store"] = store_members(engine.store());
    json labels = json::object();
    json objects = json::array();
    for (const auto* r : engine.roots()) walk(*r, labels, objects);
    d["labels"] = std::move(labels);
    d["objects"] = std::move(objects);
    return d;
}

std::string state_dump_text(Engine& engine) {
    // Texts that are not valid UTF-8 (a damaged store value) are shown with replacement marks.
    return state_dump(engine).dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

bool write_state_dump(Engine& engine, const std::string& path) {
    const std::string text = state_dump_text(engine);
    // Sits beside the target, so the rename does not have to move data between file systems.
    const std::string temporary = path + ".part";
    {
        // The inner block closes the stream before the rename; trunc discards anything left in an
        // earlier temporary file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        // Pushes buffered text out now, so that a full disk shows up in the test below and not
        // after the rename.
        out.flush();
        if (!out) {
            // Closed first because some platforms refuse to remove an open file.
            out.close();
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) std::remove(temporary.c_str());
    return !ec;
}

}  // namespace sk
