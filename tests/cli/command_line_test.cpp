/*
 * Runs the built game as a child process with one set of arguments after another and judges it
 * from outside: exit code, both output streams and the files it leaves. Each test hands its
 * arguments to run_game and checks the GameRun that comes back. Refused arguments mostly share one
 * parameterised test fed from a table; runs that write files use a fixture with a temporary folder
 * of their own. Exit code 2 stands for a refused argument, 1 for a start that fails on its
 * surroundings, 0 for success.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "game_process.h"
#include "png_header.h"

namespace sk::test {
namespace {

// Joins the arguments with single spaces for failure messages, so {"--fps", "abc"} reads as "--fps
// abc". Nothing is quoted, so an argument that holds a space looks like two.
std::string shown(const std::vector<std::string>& args) {
    std::string s;
    for (const auto& a : args) s += (s.empty() ? "" : " ") + a;
    return s;
}

// Looks for each option together with its value placeholder, so renaming "--fps N" in the help
// text fails here as surely as dropping the option does.
TEST(CommandLine, HelpExitsZeroAndListsEveryOption) {
    const GameRun run = run_game({"--help"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find("Usage: stallkeeper"), std::string::npos) << run.out;
    for (const char* option : {"--headless", "--fps N", "--seconds S", "--seed N", "--scene NAME", "--level N",
                               "--script FILE", "--dump FILE", "--record FILE", "--replay FILE", "--screenshot FILE",
                               "--store PATH", "--fresh", "--settings PATH", "--pace PACE", "--clock TIME", "--help",
                               "--version"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option << " missing from\n" << run.out;
    EXPECT_EQ(run.err, "");
}

TEST(CommandLine, VersionPrintsTheBuiltVersion) {
    const GameRun run = run_game({"--version"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    // SK_VERSION must be a string literal, because it is joined to its neighbours at compile time.
    // The comparison is exact: one extra line on stdout fails it.
    EXPECT_EQ(run.out, "stallkeeper " SK_VERSION "\n");
}

// One row of the table of refused calls. The name becomes part of the test's name, so it must be
// unique in the table and hold only characters GoogleTest accepts there.
struct BadCall {
    const char* name;
    std::vector<std::string> args;
    const char* named_option;  // the message on stderr must name it
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadCall. Without it a failing row would be printed as raw bytes.
void PrintTo(const BadCall& c, std::ostream* os) { *os << shown(c.args); }

class BadArguments : public ::testing::TestWithParam<BadCall> {};

// Every one of these stops before anything starts: exit code 2, the reason on stderr, nothing on stdout.
TEST_P(BadArguments, ExitTwoNamingTheOption) {
    const BadCall& c = GetParam();
    const GameRun run = run_game(c.args);
    // Fatal, because a killed run has exit code -1 and perhaps half its output; the checks below
    // would only blur the real cause.
    ASSERT_FALSE(run.timed_out) << shown(c.args);
    EXPECT_EQ(run.exit_code, 2) << shown(c.args) << "\n" << run.err;
    EXPECT_NE(run.err.find(c.named_option), std::string::npos) << shown(c.args) << "\nstderr: " << run.err;
    EXPECT_EQ(run.out, "") << shown(c.args);
}

// Both ways of giving a value appear, "--fps abc" and "--fps=60x", and a missing value is tested
// by putting the option last. The third column is matched as a substring, so it may be just the
// option or a longer piece of the message where the reason matters too. Rows that would otherwise
// be playable carry a --seconds value, which bounds the run if the bad option is ever accepted.
const BadCall kBadCalls[] = {
    {"UnknownOption", {"--bogus"}, "--bogus"},
    {"SingleDash", {"-h"}, "-h"},
    {"FpsNotANumber", {"--fps", "abc"}, "--fps"},
    {"FpsZero", {"--fps", "0"}, "--fps"},
    {"FpsTooHigh", {"--fps", "1001"}, "--fps"},
    {"FpsTrailingJunk", {"--fps=60x"}, "--fps"},
    {"FpsMissingValue", {"--headless", "--fps"}, "--fps"},
    {"SecondsMissingValue", {"--seconds"}, "--seconds"},
    {"SecondsNegative", {"--seconds", "-1"}, "--seconds"},
    {"SecondsNotANumber", {"--seconds", "nan"}, "--seconds"},
    {"SeedNegative", {"--seed", "-5"}, "--seed"},
    {"FlagGivenAValue", {"--headless=yes"}, "--headless"},
    {"ClockNotADate", {"--clock", "tomorrow"}, "--clock"},
    {"ClockWithoutSeconds", {"--clock", "2027/01/01 09:00"}, "--clock"},
    {"ClockNoSuchDay", {"--clock", "2027/02/30 09:00:00"}, "--clock"},
    {"BadOptionAfterGoodOnes", {"--headless", "--fresh", "--frames", "3"}, "--frames"},
    {"PaceUnknown", {"--pace", "slow"}, "--pace"},
    {"SettingsEmptyName", {"--settings="}, "--settings"},
    {"ScreenshotNamesNoFile", {"--headless", "--fresh", "--seconds", "1", "--screenshot", ""}, "--screenshot"},
    {"SceneNamesNoScene", {"--headless", "--fresh", "--seconds", "1", "--scene", ""}, "--scene"},
    // The options that tune the balance runs mean nothing to a run that plays.
    {"SeedsWithoutBalance", {"--headless", "--fresh", "--seconds", "1", "--seeds", "3"}, "--seeds only tunes a --balance"},
    {"JobsWithoutBalance", {"--headless", "--fresh", "--seconds", "1", "--jobs", "2"}, "--jobs only tunes a --balance"},
    {"UpgradesWithoutBalance", {"--headless", "--fresh", "--seconds", "1", "--upgrades", "1"},
     "--upgrades only tunes a --balance"},
    {"HandWithoutBalance", {"--headless", "--fresh", "--seconds", "1", "--hand", "casual"}, "--hand only tunes a --balance"},
    {"FridgeWithoutBalance", {"--headless", "--fresh", "--seconds", "1", "--fridge"}, "--fridge only tunes a --balance"},
    // An output with nowhere to go is refused before thirty seconds of play, not after them.
    {"DumpIntoAMissingFolder", {"--headless", "--fresh", "--seconds", "30", "--dump", "/no-such-sk-folder/d.json"},
     "--dump: cannot write '/no-such-sk-folder/d.json': there is no folder '/no-such-sk-folder'"},
    {"ScreenshotIntoAMissingFolder",
     {"--headless", "--fresh", "--seconds", "30", "--screenshot", "/no-such-sk-folder/s.png"}, "--screenshot"},
    {"RecordIntoAMissingFolder", {"--headless", "--fresh", "--seconds", "30", "--record", "/no-such-sk-folder/r.txt"},
     "--record"},
    {"DumpOntoAFolder", {"--headless", "--fresh", "--seconds", "30", "--dump", "/"}, "--dump: cannot write '/': it is a folder"},
    {"PolicyUnknown", {"--campaign", "--policy", "cheapest"}, "--policy"},
    {"CampaignAndBalance", {"--campaign", "--balance", "1"}, "--campaign"},
};

// Names each case after its row, as in Table/BadArguments.ExitTwoNamingTheOption/FpsZero, so one
// row can be picked with a filter. Without the lambda the cases would carry bare indexes that
// shift when a row is inserted.
INSTANTIATE_TEST_SUITE_P(Table, BadArguments, ::testing::ValuesIn(kBadCalls),
                         [](const ::testing::TestParamInfo<BadCall>& call) { return std::string(call.param.name); });

// The scene name is only known to be wrong once the game has registered its scenes.
TEST(CommandLine, UnknownSceneIsABadArgument) {
    // Zero seconds keeps the run short even if the name were accepted.
    const GameRun run = run_game({"--headless", "--fresh", "--seconds", "0", "--scene", "NoSuchScene"});
    EXPECT_EQ(run.exit_code, 2) << run.err;
    EXPECT_NE(run.err.find("--scene"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("NoSuchScene"), std::string::npos) << run.err;
}

// Gives each test a new folder and deletes it with its contents afterwards, so no test sees
// another's files.
class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string that
        // outlives the call, and the real name is read back from the same string.
        std::string pattern = (std::filesystem::temp_directory_path() / "sk-cli-XXXXXX").string();
        // A failure here skips the test body but not TearDown, which then finds folder_ still
        // empty because it is assigned only after success.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        // The error_code overload keeps a failed clean-up from throwing out of TearDown; the
        // result is ignored on purpose.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // Only builds the path; the file itself is not created.
    std::string file(const char* name) const { return (folder_ / name).string(); }

    std::filesystem::path folder_;
};

using HeadlessRun = ScratchFolder;

TEST_F(HeadlessRun, OneSecondLeavesAPngOfTheLastFrame) {
    const std::string shot = file("shot.png");
    const GameRun run = run_game({"--headless", "--fresh", "--seconds", "1", "--screenshot", shot});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto png = read_png_header(shot);
    // Must be fatal, since the optional is dereferenced right below.
    ASSERT_TRUE(png) << shot << " is missing or not a PNG";
    EXPECT_GT(png->width, 0u);
    // Compares the ratio by cross-multiplying, which avoids rounding: 1280x720 gives 11520 on both
    // sides. A 0x0 image would pass this too, which is why the width is checked first.
    EXPECT_EQ(png->width * 9, png->height * 16) << png->width << "x" << png->height << " is not the 16:9 canvas";
    // A blank frame compresses to a few hundred bytes; the title scene is pictures and text.
    EXPECT_GT(png->file_bytes, 4096u);
}

TEST_F(HeadlessRun, ZeroSecondsStillEndsCleanly) {
    const GameRun run = run_game({"--headless", "--fresh", "--seconds", "0"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_FALSE(run.timed_out);
}

TEST_F(HeadlessRun, ScreenshotThatCannotBeWrittenIsRefusedBeforeTheRun) {
    // The parent folder is missing while the scratch folder exists, so the refusal has to come
    // from checking the direct parent.
    const std::string shot = file("no-such-folder/shot.png");
    const GameRun run = run_game({"--headless", "--fresh", "--seconds", "0.1", "--screenshot", shot});
    EXPECT_EQ(run.exit_code, 2) << run.err;
    EXPECT_NE(run.err.find("shot.png"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(shot));
}

// A damaged settings file never stands in the way: it is moved aside, the run plays with the
// defaults, and the settings the player then chooses are written anew; a fresh start reads the
// settings but writes nothing back.
TEST_F(HeadlessRun, ADamagedSettingsFileIsMovedAsideAndTheRunGoesOn) {
    const std::string settings = file("settings.ini");
    {
        // The inner block closes the stream, so the whole file is on disk before the child reads
        // it. The value is not a number and the second line holds control bytes.
        std::ofstream out(settings, std::ios::binary);
        out << "music_volume=very loud\n\x01\x02";
    }
    const std::string script = file("mute-music.txt");
    {
        std::ofstream out(script);
        // Opens the settings page, waits for it and taps the slider, so that the run has a changed
        // setting to save.
        out << "press Menu/FrontPage/SettingsButton\nwait 0.5\ntap MusicSlider\n";
    }
    // This run is not a fresh one, so --store keeps its progress inside the scratch folder too.
    const GameRun run =
        run_game({"--headless", "--store", file("progress.db"), "--settings", settings, "--script", script});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    // Only the prefix is compared because the rest of the name is not fixed. Exactly one match is
    // wanted: none means the damaged file was lost, two that it was moved twice.
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        aside += entry.path().filename().string().starts_with("settings.ini.damaged-") ? 1 : 0;
    EXPECT_EQ(aside, 1);
    std::ifstream in(settings);
    // The extra parentheses around the first iterator stop the line from being parsed as a
    // function declaration.
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(written.find("music_volume=0.50"), std::string::npos) << written;  // tapped at the middle

    // Removed so that finding the file after the second run proves that run wrote it.
    std::filesystem::remove(settings);
    const GameRun fresh = run_game({"--headless", "--fresh", "--settings", settings, "--script", script});
    ASSERT_EQ(fresh.exit_code, 0) << fresh.err;
    EXPECT_TRUE(std::filesystem::exists(settings)) << "--settings names the file a fresh run keeps";
}

TEST(CommandLine, TheSettingsFileCannotBeTheProgressFile) {
    // One path serves both options; each would be acceptable alone, and the message has to name
    // --settings.
    const std::string path = (std::filesystem::temp_directory_path() / "sk-cli-same.db").string();
    const GameRun run = run_game({"--headless", "--store", path, "--settings", path, "--seconds", "0"});
    EXPECT_EQ(run.exit_code, 2) << run.err;
    EXPECT_NE(run.err.find("--settings"), std::string::npos) << run.err;
}

// Pictures looked for in the wrong place stop the run at once, saying how to point at the right one.
TEST(CommandLine, AMissingPictureFolderIsNamedWithItsVariable) {
    // Set in the test process because run_game copies the current environment for the child. It is
    // unset straight after the run so that later tests in this process do not pass it on.
    setenv("STALLKEEPER_ASSETS", "/no-such-sk-assets", 1);
    const GameRun run = run_game({"--headless", "--fresh", "--seconds", "1"});
    unsetenv("STALLKEEPER_ASSETS");
    // The arguments themselves are fine, so the code is 1 and not the 2 of a refused argument.
    EXPECT_EQ(run.exit_code, 1) << run.err;
    EXPECT_NE(run.err.find("/no-such-sk-assets"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("STALLKEEPER_ASSETS"), std::string::npos) << run.err;
}

// Some editors start a UTF-8 file with a byte-order mark; the script's first line still counts.
TEST_F(HeadlessRun, AScriptStartingWithAByteOrderMarkRuns) {
    const std::string script = file("s.txt");
    const std::string dump = file("d.json");
    // The mark is a literal of its own because a hex escape takes every hex digit that follows:
    // joined to "dump", the last escape would swallow the "d". The temporary stream closes at the
    // end of the statement, before the child opens the script.
    std::ofstream(script, std::ios::binary) << "\xEF\xBB\xBF" << "dump " << dump << "\nframes 1\n";
    const GameRun run = run_game({"--headless", "--fresh", "--script", script});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    // Only the script's first line asks for this file, so a mark read as part of the command would
    // leave it missing.
    EXPECT_TRUE(std::filesystem::exists(dump)) << "the first line ran";
}

}  // namespace
}  // namespace sk::test
