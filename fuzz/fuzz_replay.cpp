// Input recordings given to --replay. Promises: no crash; a recording taken has its end line,
// frames that never go down and never pass the end or what a run can reach, and finite points.
#include <cmath>

#include "app/input_recording.h"
#include "app/options.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sk;
    constexpr std::string_view target = "replay";
    fuzz::quiet();
    const RecordingParse parsed = parse_recording(std::string(fuzz::text_of(data, size)), "fuzz.txt");
    if (!parsed.error.empty()) return 0;
    const Recording& r = parsed.recording;
    fuzz::expect(r.end_frame.has_value(), target, "a recording taken has its end line");
    const int fps = r.fps > 0 ? r.fps : kMaxFps;
    fuzz::expect(fps <= kMaxFps, target, "the frame rate is one a run can have");
    fuzz::expect(*r.end_frame <= static_cast<std::uint64_t>(kMaxRunSeconds) * static_cast<std::uint64_t>(fps), target,
                 "the end is a frame a run can reach");
    std::uint64_t frame = 0;
    for (const RecordedEvent& e : r.events) {
        fuzz::expect(e.frame >= frame && e.frame >= 1 && e.frame <= *r.end_frame, target,
                     "events keep their order within the run");
        fuzz::expect(std::isfinite(e.event.x) && std::isfinite(e.event.y), target, "an event is a point");
        frame = e.frame;
    }
    return 0;
}
