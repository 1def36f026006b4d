/*
 * Plays a parsed script through a queue of planned frames. Before each frame, script lines are
 * started until one of them queues something; then the front entry's events go to the engine and
 * its frame count drops by one. Lines that write a file or set a currency act at once and queue
 * nothing, so several can run before the same frame. The first failure keeps its message and exit
 * code and ends the script. The script is held by reference and must outlive the runner.
 */
#include "app/script_runner.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "app/object_target.h"
#include "app/state_dump.h"
#include "core/progress/Currency.h"
#include "core/progress/FirstRunDefaults.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace sk {

namespace {

using Kind = PlatformEvent::Kind;

PlatformEvent event_at(Kind kind, Vec2 p) {
    PlatformEvent e;
    e.kind = kind;
    e.x = p.x;
    e.y = p.y;
    return e;
}

// Names the verbs whose targets go through shown_target, for its messages; the others never use
// the result.
std::string_view verb_word(ScriptVerb v) {
    switch (v) {
        case ScriptVerb::Tap: return "tap";
        case ScriptVerb::Drag: return "drag";
        case ScriptVerb::Press: return "press";
        default: return "";
    }
}

}  // namespace

ScriptRunner::Step ScriptRunner::before_frame(Engine& engine) {
    // A failure is final: later calls report it again and start no further line.
    if (!error_.empty()) return Step::Failed;
    // A line may queue nothing, as "frames 0" does, so the loop goes on to the next line within
    // the same call.
    while (plan_.empty()) {
        if (engine.scene_load_pending()) return Step::RunFrame;  // let the new scene be built first
        if (next_ >= script_.commands.size()) return Step::Done;
        // next_ moves on before the line runs, so the reference passed to start is the only link
        // to the current line.
        if (!start(engine, script_.commands[next_++])) return Step::Failed;
    }
    FramePlan& frame = plan_.front();
    for (const auto& e : frame.events) engine.push_event(e);
    // An entry can last many frames, but its events must be pushed only before the first.
    frame.events.clear();
    // The count is at least 1 here because plan() drops empty entries; a zero would wrap around to
    // a huge unsigned number.
    if (--frame.frames == 0) plan_.pop_front();
    return Step::RunFrame;
}

void ScriptRunner::plan(std::vector<PlatformEvent> events, std::uint64_t frames) {
    if (frames > 0) plan_.push_back({std::move(events), frames});
}

// Always returns false, so that start and its lambda can fail a line with a single return
// statement.
bool ScriptRunner::fail(const ScriptCommand& c, int code, const std::string& reason) {
    error_ = fmt::format("{}:{}: {}", script_.name, c.line, reason);
    exit_code_ = code;
    plan_.clear();
    return false;
}

bool ScriptRunner::start(Engine& engine, const ScriptCommand& c) {
    const std::string_view verb = verb_word(c.verb);
    // Finds a target that can take a touch now, or fails the line.
    auto shown_target = [&](const std::string& name, GameObject*& out) {
        const TargetLookup found = find_target(engine, name);
        if (!found.object) return fail(c, 2, fmt::format("{}: {}", verb, found.error));
        if (!found.object->active_in_hierarchy())
            return fail(c, 2, fmt::format("{}: '{}' is hidden", verb, found.object->path()));
        out = found.object;
        return true;
    };
    switch (c.verb) {
        // Rounds to the nearest frame: at 120 fps, 0.5 seconds gives 60 frames, while 0.003
        // seconds gives 0.36, rounded to none.
        case ScriptVerb::Wait: plan({}, static_cast<std::uint64_t>(std::llround(c.seconds * fps_))); return true;
        case ScriptVerb::Frames: plan({}, static_cast<std::uint64_t>(c.frames)); return true;
        case ScriptVerb::KeyBack: plan({event_at(Kind::Back, {0, 0})}); return true;
        case ScriptVerb::Tap:
        case ScriptVerb::Press: {
            GameObject* target = nullptr;
            if (!shown_target(c.words[0], target)) return false;
            const Vec2 p = touch_point(engine, *target);
            if (c.verb == ScriptVerb::Press) {
                const Button* button = target->get<Button>();
                if (!button) return fail(c, 2, fmt::format("press: '{}' is not a button", target->path()));
                if (!button->interactable)
                    return fail(c, 2, fmt::format("press: button '{}' is not interactable", target->path()));
                // A real tap, so that a panel lying over the button keeps it from being pressed.
                const GameObject* hit = engine.input().hit_test(p);
                // The hit must be the target object itself; another object or no hit at all fails
                // the line.
                if (hit != target)
                    return fail(
                        c, 2,
                        fmt::format(
                            "press: button '{}' is not hit at its centre ({:.0f}, {:.0f}): {}", target->path(), p.x,
                            p.y, hit ? fmt::format("'{}' takes the touch", hit->path()) : "nothing takes the touch"));
            }
            // Down and up are separate entries so that a frame runs between them. Both use the
            // point found when the line started, even if the target moves meanwhile.
            plan({event_at(Kind::PointerDown, p)});
            plan({event_at(Kind::PointerUp, p)});
            return true;
        }
        case ScriptVerb::Drag: {
            GameObject* from = nullptr;
            if (!shown_target(c.words[0], from)) return false;
            // Only the start of a drag must be shown; the end just has to be found, so it may be
            // hidden.
            const TargetLookup to = find_target(engine, c.words[1]);
            if (!to.object) return fail(c, 2, fmt::format("drag: {}", to.error));
            const Vec2 a = touch_point(engine, *from), b = touch_point(engine, *to.object);
            // At 120 fps this is 30 moves, or 32 frames with down and up. At 1 fps, 0.25 rounds to
            // 0, so the minimum of 1 keeps a move in the drag.
            const auto moves = std::max<long long>(1, std::llround(kDragSeconds * fps_));
            plan({event_at(Kind::PointerDown, a)});
            for (long long i = 1; i <= moves; ++i) {
                // Counting from 1 to `moves` makes the last t exactly 1, so the pointer reaches b
                // before it is released.
                const float t = static_cast<float>(i) / static_cast<float>(moves);
                plan({event_at(Kind::PointerMove, a + (b - a) * t)});
            }
            plan({event_at(Kind::PointerUp, b)});
            return true;
        }
        case ScriptVerb::Screenshot:
            if (!engine.screenshot(c.words[0]))
                return fail(c, 1, fmt::format("could not write the screenshot '{}'", c.words[0]));
            return true;
        case ScriptVerb::Give: {
            const auto n = static_cast<std::int32_t>(c.amount);
            // A fresh store gets its starting values now, so that the menu writing them when it
            // first opens does not put the starting purse back over what the script gave.
            write_first_run_defaults(engine.store(), engine.random(), FirstRunVariant::Menu);
            if (c.words[0] == "coins")
                set_totalscore(engine.store(), n, engine.random());
            else
                set_golds(engine.store(), n, engine.random());
            return true;
        }
        case ScriptVerb::Dump:
            // The queue is empty whenever a line starts, so the dump shows the state after all
            // frames of the earlier lines.
            if (!write_state_dump(engine, c.words[0]))
                return fail(c, 1, fmt::format("could not write the dump '{}'", c.words[0]));
            return true;
    }
    // Each verb returns above; only a value outside the enum gets here.
    return fail(c, 2, "unknown command");
}

}  // namespace sk
