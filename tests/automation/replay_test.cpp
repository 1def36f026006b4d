// Input recordings: what a run received, frame by frame, replays into the same state.
#include <sstream>

#include "automation_fixture.h"

namespace sk::test {
namespace {

// Every line reaches the crate or the OK button. The two presses matter most: each adds one to the
// label at Canvas/Count, so a replay that loses input shows up as a number other than 2.
const char* const kScript =
    "tap Crate\ndrag Crate Shelf\npress OkButton\nwait 0.2\npress OkButton\nkey back\nframes 4\n";

TEST(Replay, ARecordedRunReplaysToTheSameDump) {
    // The stream and the recorder stand outside the block because the Automation gets a plain
    // pointer to the recorder, and the text is read after the first engine is gone.
    std::ostringstream recorded;
    InputRecorder recorder(recorded);
    std::string original;
    long frames = 0;
    {
        reset_shared_state();
        auto engine = make_probe_engine(11);
        Automation a;
        a.recorder = &recorder;
        // Has to equal the number given to make_probe_engine above. The replay builds its engine
        // from the recorded seed line, so two different numbers here would replay the input into
        // another random sequence.
        a.seed = 11;
        // Input that reaches the engine from elsewhere (a window, a person) is recorded as well.
        RunOptions run = probe_run_options();
        run.before_frame = [](Engine& e) {
            // The hook runs before the frame it feeds: with 39 frames done, time().frame + 1 is
            // 40, and the recording has to show the event as "40 back 0 0".
            if (e.time().frame + 1 == 40) e.push_event({PlatformEvent::Kind::Back, 0, 0});
            return true;
        };
        const ScriptParse script = parse_script(kScript, "probe.txt");
        a.script = &script.script;
        const AutomationOutcome out = run_automated(*engine, run, a);
        ASSERT_EQ(out.exit_code, 0) << out.error;
        frames = out.frames;
        original = state_dump_text(*engine);
    }
    const std::string text = recorded.str();
    // The newline on both sides makes each search match whole lines. Without the last one, "end 9"
    // would also be found in "end 90".
    EXPECT_NE(text.find("\nfps 120\nseed 11\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n40 back 0 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nend " + std::to_string(frames) + "\n"), std::string::npos) << text;

    const RecordingParse parsed = parse_recording(text, "rec.txt");
    ASSERT_EQ(parsed.error, "");
    reset_shared_state();
    // The seed must be in place before the first frame, because random filler goes into the stored
    // counters and the dump shows them raw. Dereferencing it relies on the seed line checked
    // above.
    auto engine = make_probe_engine(*parsed.recording.seed);
    Automation a;
    a.replay = &parsed.recording;
    // Fresh options, without the before_frame hook: the Back event now has to come from the
    // recording alone. With the hook still set, it would be pushed a second time.
    const AutomationOutcome out = run_automated(*engine, probe_run_options(), a);
    ASSERT_EQ(out.exit_code, 0) << out.error;
    EXPECT_EQ(out.frames, frames);
    EXPECT_EQ(state_dump_text(*engine), original);
    // Two equal dumps would also result if neither run had done anything. The count of 2 shows
    // that both presses arrived.
    EXPECT_EQ(engine->find("Canvas/Count")->get<Label>()->text(), "2");
}

// The last event is on frame 14 and the end line says 20, so six frames without input must still
// run. Stopping at the last event would give 14 and cut off whatever the game does after the
// release.
TEST(Replay, TheRunEndsWithTheEndLineNotTheLastEvent) {
    const RecordingParse parsed =
        parse_recording("stallkeeper-recording 1\n12 down 528 648\n14 up 528 648\nend 20\n", "rec.txt");
    ASSERT_EQ(parsed.error, "");
    auto engine = make_probe_engine();
    Automation a;
    a.replay = &parsed.recording;
    EXPECT_EQ(run_automated(*engine, probe_run_options(), a).frames, 20);
    EXPECT_EQ(engine->find("World/Crate")->get<TouchLog>()->ups, 1);
}

struct BadRecording {
    const char* text;
    const char* error;
    bool format_line = true;  // the text follows the format line "stallkeeper-recording 1"
};

class BadRecordingLine : public ::testing::TestWithParam<BadRecording> {};

// The whole message is compared, not a part of it, so a change to the wording in the parser needs
// the same change in the table.
TEST_P(BadRecordingLine, NamesTheLineAndTheReason) {
    const std::string text = std::string(GetParam().format_line ? "stallkeeper-recording 1\n" : "") + GetParam().text;
    EXPECT_EQ(parse_recording(text, "rec.txt").error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadRecordingLine,
    ::testing::Values(BadRecording{"", "rec.txt:1: the recording is empty", false},
                      BadRecording{"fps 120\nend 9\n",
                                   "rec.txt:1: not a recording: the first line must be 'stallkeeper-recording 1'", false},
                      BadRecording{"fps 0\n", "rec.txt:2: fps needs a whole number from 1 to 1000"},
                      BadRecording{"# ok\n0 down 1 2\n", "rec.txt:3: '0' is not a frame number (1 or more)"},
                      BadRecording{"5 down 1\n", "rec.txt:2: an event is FRAME KIND X Y (4 words), got 3"},
                      BadRecording{"5 jump 1 2\n", "rec.txt:2: unknown event kind 'jump' (down, move, up or back)"},
                      BadRecording{"5 down x 2\n", "rec.txt:2: 'x 2' is not a point"},
                      BadRecording{"6 up 1 2\n5 down 1 2\n", "rec.txt:3: frames go down"},
                      BadRecording{"6 up 1 2\nend 5\n", "rec.txt:3: the end frame comes before the last event"},
                      BadRecording{"end 9\n9 up 1 2\n", "rec.txt:3: an event after the end line"},
                      BadRecording{"end 9\nend 9\n", "rec.txt:3: a second end line"},
                      BadRecording{"5 down 1 2\n", "rec.txt:2: no end line: the recording was cut short"},
                      BadRecording{"5 down 1 2\n6 up", "rec.txt:3: an event is FRAME KIND X Y (4 words), got 2"},
                      // The longest run, --seconds 10000000, at the recorded 120 frames a second.
                      BadRecording{"fps 120\nend 1200000001\n",
                                   "rec.txt:3: end frame 1200000001 is past what a run can reach"},
                      BadRecording{"99999999999 down 1 2\nend 99999999999\n",
                                   "rec.txt:2: frame 99999999999 is past what a run can reach"},
                      BadRecording{"5 down 1 2\nfps 60\nend 9\n", "rec.txt:3: fps comes before the first event"}));

// The accepted side of the limit: 10000000 seconds at 120 frames a second is 1200000000 frames,
// and one more is refused in the table above. It also shows that an event may fall on the end
// frame itself.
TEST(Replay, TheLongestRunIsStillAReplay) {
    EXPECT_EQ(parse_recording("stallkeeper-recording 1\nfps 120\n1200000000 up 1 2\nend 1200000000\n", "r").error,
              "");
}

}  // namespace
}  // namespace sk::test
