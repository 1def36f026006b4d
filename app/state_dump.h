#pragma once
// The game's state as JSON, for scripts and checks. Top-level members (later work may add
// members, never rename these):
//
//   scene, scene_index, levelNo, envNo, time_scale, game_time (unscaled seconds), frame
//   store    { key: {"raw": int or text, "decoded": int (scrambled counters only)} }
//   labels   { object path: text } for every shown label and world text
//   objects  [ {path, active, position [x, y, z], collider [xmin, ymin, xmax, ymax] or null} ]
//            every object, shown or hidden, depth first in tree order
//
// Keys are sorted and numbers rounded to 4 decimals, so the same run gives the same bytes.
#include <nlohmann/json.hpp>
#include <string>

namespace sk {

class Engine;

nlohmann::json state_dump(Engine& engine);
// The dump as text: two-space indentation and a final line break.
std::string state_dump_text(Engine& engine);
// Writes the dump through a temporary file, so a reader never sees half of one. False on failure.
bool write_state_dump(Engine& engine, const std::string& path);

}  // namespace sk
