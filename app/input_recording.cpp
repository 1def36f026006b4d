/*
 * Turns engine input into text lines and back. The recorder writes a header, then hooks the
 * engine's event observer so that each pointer or back event becomes a line, and finish() adds the
 * end line. Loading reads the whole file and checks it line by line, stopping at the first error.
 * A replay walks the parsed events with one forward-moving index and pushes those of the coming
 * frame. Writer and parser share the kind table and the header constant, so a change there affects
 * both.
 */
#include "app/input_recording.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string_view>

#include "app/options.h"
#include "platform/engine.h"

namespace sk {

namespace {

namespace fs = std::filesystem;
using Kind = PlatformEvent::Kind;

struct KindName {
    Kind kind;
    std::string_view name;
};
constexpr KindName kKinds[] = {
    {Kind::PointerDown, "down"}, {Kind::PointerMove, "move"}, {Kind::PointerUp, "up"}, {Kind::Back, "back"}};

const std::string_view* name_of(Kind k) {
    for (const auto& n : kKinds)
        if (n.kind == k) return &n.name;
    return nullptr;
}

// The whole word must be the number: "12x" fails on the end check, and an unsigned target refuses
// "-1".
template <class T>
bool number(const std::string& s, T& out) {
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// The last frame a run at `fps` can reach before the longest --seconds ends it.
std::uint64_t last_reachable_frame(int fps) {
    // Without a recorded rate the highest one applies, which gives the widest limit. Both factors
    // are widened first so that the product is computed in 64 bits.
    return static_cast<std::uint64_t>(kMaxRunSeconds) * static_cast<std::uint64_t>(fps > 0 ? fps : kMaxFps);
}

// Takes the words of one line, at least one, and returns an error or "". Events are checked
// against what is already in `r`, so lines must be passed in file order.
std::string parse_line(const std::vector<std::string>& w, Recording& r) {
    if (w[0] == "fps") {
        if (w.size() != 2 || !number(w[1], r.fps) || r.fps < 1 || r.fps > kMaxFps)
            return "fps needs a whole number from 1 to 1000";
        // Frame limits depend on the rate, so it may not change once a frame has been checked
        // against it.
        if (!r.events.empty() || r.end_frame) return "fps comes before the first event";
        return {};
    }
    if (w[0] == "seed") {
        std::uint64_t s = 0;
        if (w.size() != 2 || !number(w[1], s)) return "seed needs a whole number >= 0";
        r.seed = s;
        return {};
    }
    if (w[0] == "end") {
        std::uint64_t f = 0;
        if (w.size() != 2 || !number(w[1], f)) return "end needs a frame number";
        if (r.end_frame) return "a second end line";
        if (!r.events.empty() && f < r.events.back().frame) return "the end frame comes before the last event";
        if (f > last_reachable_frame(r.fps)) return fmt::format("end frame {} is past what a run can reach", f);
        r.end_frame = f;
        return {};
    }
    if (r.end_frame) return "an event after the end line";
    if (w.size() != 4) return fmt::format("an event is FRAME KIND X Y (4 words), got {}", w.size());
    RecordedEvent e;
    if (!number(w[0], e.frame) || e.frame == 0) return fmt::format("'{}' is not a frame number (1 or more)", w[0]);
    // Several events may share a frame, so only a lower number is refused; feed() needs this order
    // for its single pass.
    if (!r.events.empty() && e.frame < r.events.back().frame) return "frames go down";
    if (e.frame > last_reachable_frame(r.fps)) return fmt::format("frame {} is past what a run can reach", e.frame);
    const KindName* kind = nullptr;
    for (const auto& k : kKinds)
        if (w[1] == k.name) kind = &k;
    if (!kind) return fmt::format("unknown event kind '{}' (down, move, up or back)", w[1]);
    e.event.kind = kind->kind;
    // from_chars accepts "inf" and "nan" for floating-point targets, hence the finite checks.
    if (!number(w[2], e.event.x) || !number(w[3], e.event.y) || !std::isfinite(e.event.x) || !std::isfinite(e.event.y))
        return fmt::format("'{} {}' is not a point", w[2], w[3]);
    r.events.push_back(e);
    return {};
}

}  // namespace

RecordingParse parse_recording(const std::string& text, const std::string& name) {
    RecordingParse out;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    const auto fail = [&](const std::string& reason) {
        out.error = fmt::format("{}:{}: {}", name, n, reason);
        return out;
    };
    if (!std::getline(in, line)) {
        n = 1;
        return fail("the recording is empty");
    }
    n = 1;
    // Only the header needs this: in later lines the word splitting drops a carriage return as
    // white space.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line != kRecordingHeader)
        return fail(fmt::format("not a recording: the first line must be '{}'", kRecordingHeader));
    while (std::getline(in, line)) {
        ++n;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty() || w[0].starts_with('#')) continue;
        if (std::string e = parse_line(w, out.recording); !e.empty()) return fail(e);
    }
    if (!out.recording.end_frame) return fail("no end line: the recording was cut short");
    return out;
}

RecordingParse load_recording(const std::string& path) {
    RecordingParse r;
    std::error_code ec;
    // A folder reads as nothing and a FIFO may never end: only a file is a recording.
    if (fs::exists(path, ec) && !fs::is_regular_file(path, ec)) {
        r.error = fmt::format("{}: not a file", path);
        return r;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        r.error = fmt::format("{}: cannot read the recording", path);
        return r;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parse_recording(text.str(), path);
}

void InputRecorder::begin(Engine& engine, int fps, std::uint64_t seed) {
    out_ << kRecordingHeader << "\n# input recording: FRAME KIND X Y (design pixels)\n"
         << "fps " << fps << "\nseed " << seed << "\n";
    out_.flush();
    // The lambda holds `this` and the engine by reference, so both must stay alive until finish()
    // clears the observer.
    engine.event_observer = [this, &engine](const PlatformEvent& e) { write(engine.time().frame, e); };
}

void InputRecorder::write(std::uint64_t frame, const PlatformEvent& e) {
    const std::string_view* name = name_of(e.kind);
    if (!name) return;  // focus and window events belong to the machine, not the player
    // Shortest text that reads back as the same float, so a replay lands on the same pixel.
    out_ << fmt::format("{} {} {} {}\n", frame, *name, e.x, e.y);
    out_.flush();
}

void InputRecorder::finish(Engine& engine) {
    engine.event_observer = nullptr;
    out_ << "end " << engine.time().frame << "\n";
    out_.flush();
}

// A failed write stays set in the stream's state, so one call after finish() covers the whole
// recording.
bool InputRecorder::ok() const { return static_cast<bool>(out_); }

// Call it before each frame. With the engine's frame at 11 it pushes the events of frame 12 in
// recorded order; unsent events of an earlier frame are dropped, not sent late.
void InputReplay::feed(Engine& engine) {
    const std::uint64_t frame = engine.time().frame + 1;
    const auto& events = recording_.events;
    while (next_ < events.size() && events[next_].frame < frame) ++next_;  // before this run began
    for (; next_ < events.size() && events[next_].frame == frame; ++next_) engine.push_event(events[next_].event);
}

bool InputReplay::finished(const Engine& engine) const {
    // With neither an end line nor events, the last frame is 0 and the replay is finished at once.
    const std::uint64_t last = recording_.end_frame        ? *recording_.end_frame
                               : recording_.events.empty() ? 0
                                                           : recording_.events.back().frame;
    return engine.time().frame >= last;
}

}  // namespace sk
