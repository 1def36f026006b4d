#pragma once
// Input recordings: the pointer and back events a run received, with the frame that handled
// each, as text lines a replay feeds back at the same frames.
//
//   stallkeeper-recording 1   the first line: the format and its version
//   # comment
//   fps 120            the frame rate of the recorded run
//   seed 7             its random seed
//   12 down 960 540    FRAME KIND X Y; KIND is down, move, up or back; X Y in design pixels
//   end 480            the last frame of the recorded run; required, so a cut file is refused
//
// No frame may lie past what a run can reach (the longest --seconds at the recorded frame
// rate, or at the highest one when none is recorded).
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/backend.h"

namespace sk {

class Engine;

struct RecordedEvent {
    std::uint64_t frame = 0;
    PlatformEvent event;
};

struct Recording {
    int fps = 0;  // 0: not recorded
    std::optional<std::uint64_t> seed;
    std::vector<RecordedEvent> events;  // frames never go down
    std::optional<std::uint64_t> end_frame;
};

// The first line of every recording.
inline constexpr std::string_view kRecordingHeader = "stallkeeper-recording 1";

struct RecordingParse {
    Recording recording;
    std::string error;  // "name:LINE: reason", or "" when the recording is good
};

RecordingParse parse_recording(const std::string& text, const std::string& name);
RecordingParse load_recording(const std::string& path);

// Writes the events an engine receives, each line as it happens, so a run that is killed
// still leaves the input up to that point.
class InputRecorder {
public:
    explicit InputRecorder(std::ostream& out) : out_(out) {}
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    void begin(Engine& engine, int fps, std::uint64_t seed);
    // Writes the end line and lets go of the engine.
    void finish(Engine& engine);
    bool ok() const;

private:
    void write(std::uint64_t frame, const PlatformEvent& e);
    std::ostream& out_;
};

// Feeds a recording back into an engine, each event before the frame that handled it.
class InputReplay {
public:
    explicit InputReplay(const Recording& r) : recording_(r) {}
    // Pushes the events of the frame about to run.
    void feed(Engine& engine);
    // The recorded run has ended: its end frame has run (without an end line: the frame of
    // the last event).
    bool finished(const Engine& engine) const;

private:
    const Recording& recording_;
    std::size_t next_ = 0;
};

}  // namespace sk
