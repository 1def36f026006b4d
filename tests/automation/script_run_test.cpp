// Scripts drive the game through the pointer: taps and drags reach world colliders and canvas
// buttons, presses respect what covers a button, and a line that cannot run stops the run.
#include <fstream>

#include "automation_fixture.h"
#include "core/progress/Currency.h"

namespace sk::test {
namespace {

// Binary mode keeps the PNG bytes as they are. A file that does not open yields an empty string,
// so the caller's comparison fails instead of this function.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Both commands press and release once, hence two downs and two ups, while the moves come from the
// drag alone.
TEST_F(AutomationTest, TapAndDragReachWorldColliders) {
    const AutomationOutcome out = play("tap Crate\ndrag World/Crate Shelf\n");
    ASSERT_EQ(out.exit_code, 0) << out.error;
    const auto& crate = component<TouchLog>("World/Crate");
    const auto& shelf = component<TouchLog>("World/Shelf");
    EXPECT_EQ(crate.downs, 2);
    EXPECT_EQ(crate.ups, 2);
    // A quarter second of moves at 120 frames a second, one each frame.
    EXPECT_EQ(crate.drags, 30);
    // The crate kept the pointer all the way and was let go over the shelf's centre.
    EXPECT_NEAR(crate.released_at.x, 4, 1e-3);
    EXPECT_NEAR(crate.released_at.y, -1, 1e-3);
    // The shelf gets no release although the pointer ends over it, since the release goes to the
    // object that took the press.
    EXPECT_EQ(shelf.downs + shelf.ups, 0);
}

// The count of 2 is one from each command. The button is named once by its bare name and once by
// its path, and both must find it.
TEST_F(AutomationTest, TapAndPressReachACanvasButton) {
    const AutomationOutcome out = play("tap OkButton\npress Canvas/OkButton\n");
    ASSERT_EQ(out.exit_code, 0) << out.error;
    EXPECT_EQ(count(), "2");
}

TEST_F(AutomationTest, AModalPanelKeepsTheButtonFromBeingPressed) {
    // The first frame builds the scene, so a step is needed before find can return the panel. The
    // play calls below go on with this same engine.
    engine->step(1.0f / 120);
    engine->find("Canvas/Modal")->set_active(true);
    // A tap sends the touch to the button's centre and succeeds whatever takes it. A press first
    // checks that the button itself would be hit, so the same panel makes it fail below.
    AutomationOutcome out = play("tap OkButton\n");
    EXPECT_EQ(out.exit_code, 0) << out.error;
    EXPECT_EQ(count(), "0");  // the tap landed on the panel

    out = play("frames 1\npress OkButton\n");
    EXPECT_EQ(out.exit_code, 2);
    EXPECT_EQ(out.error,
              "probe.txt:2: press: button 'Canvas/OkButton' is not hit at its centre (1460, 240): 'Canvas/Modal' takes "
              "the touch");
    EXPECT_EQ(count(), "0");
}

// The two extra frames would show a key that stays down or is delivered again: the count must
// still be 1.
TEST_F(AutomationTest, KeyBackReachesTheGameInOneFrame) {
    ASSERT_EQ(play("key back\nframes 2\n").exit_code, 0);
    EXPECT_EQ(component<TouchLog>("Crate").backs, 1);
}

TEST_F(AutomationTest, WaitRunsFramesAtTheRunsRateAndTheScriptsEndEndsTheRun) {
    // At 120 frames a second, half a second is 60 frames; "wait 0" adds none.
    const AutomationOutcome out = play("wait 0.5\nframes 3\nwait 0\n");
    ASSERT_EQ(out.exit_code, 0) << out.error;
    // One frame builds the scene, then 60 + 3, although the run was allowed ten minutes.
    EXPECT_EQ(out.frames, 64);
    EXPECT_EQ(engine->time().frame, 64u);
}

struct TargetProblem {
    const char* line;
    const char* error;
};

// AutomationTest is already a gtest fixture, so the parameter comes in through WithParamInterface.
// TestWithParam would add a second ::testing::Test base.
class ScriptTargetProblem : public AutomationTest, public ::testing::WithParamInterface<TargetProblem> {};

TEST_P(ScriptTargetProblem, StopsTheRunAtItsLineWithExitTwo) {
    const std::string dump = scratch("end.json");
    Automation automation;
    // Asks for a dump at the end of the run. A run stopped by its script must not leave one, which
    // the last check confirms.
    automation.dump_path = dump;
    const AutomationOutcome out = play(std::string("frames 2\n") + GetParam().line + "\nframes 50\n", automation);
    EXPECT_EQ(out.exit_code, 2);
    EXPECT_EQ(out.error, std::string("probe.txt:2: ") + GetParam().error);
    // One frame builds the scene and two come from the first line; the failing line uses none.
    EXPECT_EQ(out.frames, 3);  // the line after it never ran
    EXPECT_FALSE(std::filesystem::exists(dump));
}

// A bare name and a path give different messages ("named" and "at"). The last two rows show that
// both ends of a drag are checked, not just the object picked up.
INSTANTIATE_TEST_SUITE_P(
    Targets, ScriptTargetProblem,
    ::testing::Values(TargetProblem{"tap Nobody", "tap: no object named 'Nobody' in scene 'ProbeScene'"},
                      TargetProblem{"tap World/Nobody", "tap: no object at 'World/Nobody' in scene 'ProbeScene'"},
                      TargetProblem{"tap Twin",
                                    "tap: 'Twin' is ambiguous: 2 objects answer to it: World/Twin, World/Twin"},
                      TargetProblem{"tap Ghost", "tap: 'World/Ghost' is hidden"},
                      TargetProblem{"press Crate", "press: 'World/Crate' is not a button"},
                      TargetProblem{"drag Ghost Crate", "drag: 'World/Ghost' is hidden"},
                      TargetProblem{"drag Crate Nobody", "drag: no object named 'Nobody' in scene 'ProbeScene'"}));

// With one twin hidden, a single shown object answers to the name. Hidden objects are set aside
// when a shown one matches, yet a name that matches nothing else is reported as hidden, as with
// Ghost above.
TEST_F(AutomationTest, AHiddenNamesakeDoesNotMakeANameAmbiguous) {
    engine->step(1.0f / 120);
    engine->find("World/Twin")->set_active(false);  // the first of the two
    ASSERT_EQ(play("tap Twin\n").exit_code, 0);
}

// Nothing covers the button here, so the refusal comes from its own flag and the message says so.
TEST_F(AutomationTest, PressRefusesAButtonThatIsNotInteractable) {
    engine->step(1.0f / 120);
    component<Button>("Canvas/OkButton").interactable = false;
    const AutomationOutcome out = play("press OkButton\n");
    EXPECT_EQ(out.exit_code, 2);
    EXPECT_EQ(out.error, "probe.txt:1: press: button 'Canvas/OkButton' is not interactable");
}

TEST_F(AutomationTest, DumpAndScreenshotLinesWriteWhereTheScriptStands) {
    // The paths go into the script without quotes, so they must not contain spaces, which would
    // split them into more arguments.
    const std::string mid = scratch("mid.json"), shot = scratch("shot.png");
    const AutomationOutcome out = play("press OkButton\ndump " + mid + "\nscreenshot " + shot + "\npress OkButton\n");
    ASSERT_EQ(out.exit_code, 0) << out.error;
    // The dump stands between the two presses and must hold 1, while the engine ends at 2. A dump
    // put off until the end of the run would hold 2.
    EXPECT_EQ(nlohmann::json::parse(read_file(mid))["labels"]["Canvas/Count"], "1");
    EXPECT_EQ(count(), "2");
    EXPECT_EQ(read_file(shot).substr(0, 4), "\x89PNG");
}

// Both amounts are read back from the engine's store through the currency functions, so they must
// be stored in the form those functions decode.
TEST_F(AutomationTest, GiveSetsTheStoredCoinsAndGoldBars) {
    const AutomationOutcome out = play("give coins 5000\ngive gold 30\n");
    ASSERT_EQ(out.exit_code, 0) << out.error;
    EXPECT_EQ(totalscore(engine->store()), 5000);
    EXPECT_EQ(golds(engine->store()), 30);
}

// An output that cannot be written ends with exit code 1, while a script line that cannot be
// carried out ends with 2. The run stops there: one frame for the scene and one from the first
// line, none of the nine.
TEST_F(AutomationTest, AFileThatCannotBeWrittenFailsTheRunWithExitOne) {
    const AutomationOutcome out = play("frames 1\ndump /nonexistent-folder/state.json\nframes 9\n");
    EXPECT_EQ(out.exit_code, 1);
    EXPECT_EQ(out.error, "probe.txt:2: could not write the dump '/nonexistent-folder/state.json'");
    EXPECT_EQ(out.frames, 2);
}

}  // namespace
}  // namespace sk::test
