// The stallkeeper program as a child process: scripts, dumps, recordings and replays from the
// command line, and the exit codes and messages a caller relies on.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include <sqlite3.h>

#include "core/progress/Currency.h"
#include "core/progress/FirstRunDefaults.h"
#include "platform/random.h"
#include "platform/store/sqlite_pref_store.h"
#include "program_run.h"

namespace sk::test {
namespace {

// Starts the stallkeeper program as a child process in a temporary folder of the test's own and
// judges it by exit code, messages and the files it leaves. A test writes its inputs, runs the
// program one or more times and reads the dump back as JSON. Exit code 0 means the run went
// through, 2 that an option, script or recording was refused, and 1 that the progress file was in
// use or could not be saved. Tests that also open the store in this process have to close it
// before the program can use the same file.
class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  (std::string("sk-program-") + std::to_string(getpid()) + "-" + info->name());
        // The name of a parameterised test holds a slash, so the path can be two levels deep;
        // create_directories makes both.
        std::filesystem::create_directories(folder_);
    }
    ~ProgramTest() override {
        // The error code form keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // Binary mode keeps the bytes exact, which the damaged stores need. The temporary stream
    // closes at the end of the statement, so the file is complete before the program starts.
    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }
    // A file that cannot be opened reads as an empty string, just like an empty file, so check the
    // run's exit code before comparing two results.
    std::string read(const std::string& name) {
        std::ifstream in(folder_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool exists(const std::string& name) { return std::filesystem::exists(folder_ / name); }
    // The program resolves relative names in its arguments against the test's folder, so tests
    // pass bare file names.
    ProgramRun run(std::vector<std::string> args) { return run_program(args, folder_.string()); }
    // A headless run of the title scene on an empty store.
    ProgramRun run_headless(std::vector<std::string> args) {
        // The common options go in front of the test's own. Since --fresh is among them, a test
        // that carries a store from one run to the next uses run instead.
        args.insert(args.begin(), {"--headless", "--fresh", "--seed", "3"});
        return run(args);
    }

    std::filesystem::path folder_;
};

// A few moves at the fourth US day: cokes from the crate, a bun, a sausage on the grill.
const char* const kDayScript =
    "# the fourth day\nwait 6\ntap Stand/CokeCrate\ntap CokeCrate\ntap Stand/BunBox\ntap Stand/SausageBox\n"
    "drag Stand/Grill0/GrillPlace0 Stand/Plate0\nkey back\nframes 3\n";

TEST_F(ProgramTest, EveryBadScriptLineIsReportedBeforeTheRunWithExitTwo) {
    write("bad.txt", "frames 1\nwalk Stall\n\ntap\n# fine\nwait later\ndrag Stall\n");
    // The dump is asked for so that its absence can show that the run never began.
    const ProgramRun r = run_headless({"--script", "bad.txt", "--dump", "end.json"});
    EXPECT_EQ(r.exit_code, 2) << r.err;
    EXPECT_EQ(r.err,
              "bad.txt:2: unknown command 'walk'\n"
              "bad.txt:4: tap takes 1 argument (tap TARGET), got 0\n"
              "bad.txt:6: wait: 'later' is not a number of seconds\n"
              "bad.txt:7: drag takes 2 arguments (drag TARGET TARGET), got 1\n");
    EXPECT_FALSE(exists("end.json"));  // nothing ran
}

TEST_F(ProgramTest, ATargetThatIsNotThereStopsTheRunAtItsLine) {
    write("s.txt", "frames 1\npress Menu/FrontPage/PlayButton\ntap Nobody\nframes 100\n");
    const ProgramRun r = run_headless({"--script", "s.txt"});
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.err.find("s.txt:3: tap: no object named 'Nobody' in scene 'MenuScene'"), std::string::npos) << r.err;
}

TEST_F(ProgramTest, AMissingScriptIsNamed) {
    const ProgramRun r = run_headless({"--script", "none.txt"});
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.err.find("none.txt: cannot read the script"), std::string::npos) << r.err;
}

TEST_F(ProgramTest, TheSameSeedTwiceGivesByteIdenticalDumps) {
    write("s.txt", kDayScript);
    const ProgramRun first = run_headless({"--level", "4", "--store", "s.db", "--script", "s.txt", "--dump", "a.json"});
    ASSERT_EQ(first.exit_code, 0) << first.err;
    // Removes what the first run saved, so the second cannot start from its progress.
    std::filesystem::remove(folder_ / "s.db");
    ASSERT_EQ(run_headless({"--level", "4", "--store", "s.db", "--script", "s.txt", "--dump", "b.json"}).exit_code, 0);
    const std::string a = read("a.json");
    // Compared as text and not as parsed JSON, so the order and layout of the entries have to
    // agree too.
    EXPECT_EQ(a, read("b.json"));
    const auto d = nlohmann::json::parse(a);
    EXPECT_EQ(d["scene"], "US_Scene");
    EXPECT_EQ(d["levelNo"], 4);
    // The day's own first-run writer stored the counters scrambled; the dump decodes them.
    EXPECT_EQ(d["store"]["Golds"]["decoded"], 0);
    EXPECT_TRUE(d["store"]["Golds"]["raw"].is_string());
    EXPECT_EQ(d["store"]["US_TableCover"]["raw"], "US/base-flat-1");
    // Compares the minutes alone, as the seconds left depend on how long the script played.
    EXPECT_EQ(d["labels"]["HUD/UIPanel/Timer/Value"].get<std::string>().substr(0, 3), "01:");
}

TEST_F(ProgramTest, ARecordedRunReplaysToTheSameDump) {
    write("s.txt", kDayScript);
    const ProgramRun recorded =
        run_headless({"--level", "4", "--script", "s.txt", "--record", "input.txt", "--dump", "a.json"});
    ASSERT_EQ(recorded.exit_code, 0) << recorded.err;
    // The replay takes the seed from the recording.
    const ProgramRun replayed = run({"--headless", "--fresh", "--level", "4", "--replay", "input.txt", "--dump", "b.json"});
    ASSERT_EQ(replayed.exit_code, 0) << replayed.err;
    EXPECT_EQ(read("a.json"), read("b.json"));
    // The 3 comes from run_headless. The line breaks around it make sure that the seed has a line
    // of its own and that 3 is not the start of a longer number.
    EXPECT_NE(read("input.txt").find("\nseed 3\n"), std::string::npos);
}

// One refused command line and a piece of the message it has to print; the rest of the error text
// is free.
struct BadOptions {
    std::vector<std::string> args;
    const char* message;
};

class ProgramOptionProblem : public ProgramTest, public ::testing::WithParamInterface<BadOptions> {};

TEST_P(ProgramOptionProblem, ExitsTwoNamingTheOption) {
    // Uses run and not run_headless, so the program sees exactly the listed arguments and no added
    // option can change the message.
    const ProgramRun r = run(GetParam().args);
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
}

// Levels 0 and 41 sit just outside both ends of the range. The r.txt that is both recorded and
// replayed is never written, so the clash has to be found without the file being there.
INSTANTIATE_TEST_SUITE_P(
    Options, ProgramOptionProblem,
    ::testing::Values(
        BadOptions{{"--level", "0"}, "--level needs a level number from 1 to 40, got '0'"},
        BadOptions{{"--level", "41"}, "--level needs a level number from 1 to 40, got '41'"},
        BadOptions{{"--level", "3", "--scene", "TitleScene"}, "--level and --scene both choose"},
        BadOptions{{"--dump"}, "--dump needs a value (FILE)"}, BadOptions{{"--script="}, "--script needs a file name"},
        BadOptions{{"--record", "r.txt", "--replay", "r.txt"}, "would overwrite the file --replay reads"},
        BadOptions{{"--headless", "--replay", "none.txt"}, "--replay: none.txt: cannot read the recording"},
        BadOptions{{"--headless", "--record", "/nonexistent-folder/r.txt"}, "--record: cannot write"}));

// What a script gives on a fresh store is what the player has once the menu is open: the menu's
// starting purse does not replace it.
TEST_F(ProgramTest, CoinsAndGoldGivenOnAFreshStoreOutliveTheMenuOpening) {
    // The wait after the two gifts lets the menu open and write its starting values before the
    // dump is taken, which is when a lost gift would show.
    write("give.txt", "give coins 3000\ngive gold 20\nwait 1\n");
    const ProgramRun r = run_headless({"--script", "give.txt", "--dump", "end.json"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const auto d = nlohmann::json::parse(read("end.json"));
    EXPECT_EQ(d["store"]["TotalScore"]["decoded"], 3000);
    EXPECT_EQ(d["store"]["Golds"]["decoded"], 20);
    EXPECT_EQ(d["store"]["US_TableCover"]["raw"], "US/base-flat-1") << "the other starting values are there";
}

// A script plays two days of logins on one store, each day's date given on the command line.
TEST_F(ProgramTest, TheClockOptionLetsScriptsPlayDaysOfLogins) {
    write("claim.txt", "wait 0.3\ntap GiftsButton\nwait 0.5\ntap Gift1\nframes 2\n");
    write("look.txt", "wait 0.3\ntap GiftsButton\nwait 0.5\n");
    // Only this first run is given --fresh; the second has to find the claim and the login day in
    // p.db.
    ProgramRun r = run({"--headless", "--fresh", "--store", "p.db", "--clock", "2027/01/01 09:00:00", "--script",
                        "claim.txt", "--dump", "day1.json"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    auto d = nlohmann::json::parse(read("day1.json"));
    EXPECT_EQ(d["store"]["GiftClaim_0"]["raw"], 1);
    // Login days and claim keys count from zero while the gift objects count from one, so Gift1 is
    // stored as GiftClaim_0 on day 0.
    EXPECT_EQ(d["store"]["CurrentLoginDay"]["raw"], 0);
    // The stored date drops the leading zeros of month and day but keeps that of the hour, so it
    // is not the text given to --clock.
    EXPECT_EQ(d["store"]["LastLoginTime"]["raw"], "2027/1/1 09:00:00");

    // This is 23 hours after the first login, so the day has to advance by calendar date and not
    // after a full 24 hours.
    r = run({"--headless", "--store", "p.db", "--clock", "2027/01/02 08:00:00", "--script", "look.txt", "--dump",
             "day2.json"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    d = nlohmann::json::parse(read("day2.json"));
    EXPECT_EQ(d["store"]["CurrentLoginDay"]["raw"], 1);
    EXPECT_EQ(d["store"]["GiftClaim_0"]["raw"], 1);
    EXPECT_FALSE(d["store"].contains("GiftClaim_1")) << "open, not taken";
    // The dump lists inactive objects as well, so the paths are filtered before a name is looked
    // up.
    std::set<std::string> shown;
    for (const auto& o : d["objects"])
        if (o["active"].get<bool>()) shown.insert(o["path"].get<std::string>());
    const std::string gifts = "Menu/DailyGifts/Panel/Body/Gifts/";
    EXPECT_TRUE(shown.count(gifts + "Gift2/Glow")) << "the second gift waits";
    EXPECT_FALSE(shown.count(gifts + "Gift2/Locked"));
    EXPECT_TRUE(shown.count(gifts + "Gift1/HintImage"));
    EXPECT_TRUE(shown.count(gifts + "Gift3/Locked"));
}

// Cupcakes bought in the menu come into a day started directly with --level, as into a day
// started from the menu.
TEST_F(ProgramTest, ADirectStartBringsTheOwnedCupcakes) {
    write("buy.txt",
          "give coins 3000\nwait 0.3\npress Menu/FrontPage/UpgradesButton\nwait 0.6\n"
          "tap Menu/UpgradePanel/Introduction/Panel/OK\nwait 0.3\npress Menu/UpgradePanel/Panel/SpecialTab\nwait 0.6\n"
          "press Menu/SpecialPanel/Panel/CupcakeCard/BuyButton\nframes 5\n");
    ProgramRun r = run({"--headless", "--fresh", "--store", "p.db", "--script", "buy.txt", "--dump", "menu.json"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // Stops here if the purchase failed, because the second run would then have no cupcakes to
    // show.
    ASSERT_EQ(nlohmann::json::parse(read("menu.json"))["store"]["Cupcake"]["decoded"], 3);
    r = run({"--headless", "--store", "p.db", "--level", "5", "--seconds", "1", "--dump", "day.json"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const auto day = nlohmann::json::parse(read("day.json"));
    // Stays false if the dump has no such object, so a missing cupcake fails the test just as a
    // hidden one does.
    bool cupcake_shown = false;
    for (const auto& o : day["objects"])
        if (o["path"].get<std::string>() == "Stand/Cupcake") cupcake_shown = o["active"].get<bool>();
    EXPECT_TRUE(cupcake_shown) << "the stand shows the owned cupcakes; " << day["store"]["Cupcake"].dump();
}

// The progress file, and what it must never be mistaken for.
class ProgressFileTest : public ProgramTest {
protected:
    // A short real run makes the file, so the tests start from what the program itself writes. The
    // checks are EXPECT because the fatal ASSERT forms cannot be used in a constructor.
    ProgressFileTest() {
        const ProgramRun made = run({"--headless", "--store", "progress.db", "--level", "1", "--seconds", "0.1"});
        EXPECT_EQ(made.exit_code, 0) << made.err;
        progress_ = read("progress.db");
        EXPECT_FALSE(progress_.empty());
    }
    // Nothing changed the progress file and nothing was set aside beside it.
    void expect_progress_untouched() {
        // Compared inside EXPECT_TRUE so that a failure prints the message and not two binary
        // files.
        EXPECT_TRUE(read("progress.db") == progress_) << "the progress file changed";
        for (const auto& f : std::filesystem::directory_iterator(folder_))
            EXPECT_EQ(f.path().filename().string().find(".damaged-"), std::string::npos) << f.path();
    }
    // The bytes of progress.db after the first run, the measure for whether later runs touched it.
    std::string progress_;
};

TEST_F(ProgressFileTest, AnOutputThatIsTheProgressFileOrTheReplayIsRefused) {
    write("look.txt", "frames 2\ndump progress.db\n");
    // A complete recording in its own right, so the refusal has to come from the clash with
    // --record and not from its content.
    write("r.txt", "stallkeeper-recording 1\nfps 120\nend 3\n");
    const std::string recording = read("r.txt");
    struct Case {
        std::vector<std::string> args;
        std::vector<const char*> named;  // both options, in the message
    };
    // The -wal and -shm names are the side files SQLite keeps beside a database in write-ahead
    // mode, and they are protected like the database. The ./ spellings show that the same file is
    // recognised under another name.
    const Case cases[] = {
        {{"--dump", "progress.db"}, {"--dump", "--store"}},
        {{"--record", "progress.db-wal"}, {"--record", "--store"}},
        {{"--screenshot", "./progress.db"}, {"--screenshot", "--store"}},
        {{"--screenshot", "progress.db-shm"}, {"--screenshot", "--store"}},
        {{"--script", "look.txt"}, {"--script", "look.txt:2", "--store"}},
        {{"--record", "r.txt", "--replay", "./r.txt"}, {"--record", "--replay"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--headless", "--store", "progress.db", "--seconds", "0.1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(c.args.front() + " " + c.args[1]);
        const ProgramRun r = run(args);
        EXPECT_EQ(r.exit_code, 2) << r.err;
        for (const char* option : c.named) EXPECT_NE(r.err.find(option), std::string::npos) << r.err;
        expect_progress_untouched();
        // No side files may appear either, whether as a refused output or as the trace of a
        // database left open.
        EXPECT_FALSE(exists("progress.db-wal") || exists("progress.db-shm"));
        EXPECT_EQ(read("r.txt"), recording);
    }
}

TEST_F(ProgressFileTest, AStoreThatIsNoProgressFileIsRefusedAndLeftAsItIs) {
    write("README.md", "# Stallkeeper\nA cooking game.\n");
    std::filesystem::create_directory(folder_ / "saves");
    // If the program waited on the pipe, it would not end by itself and the exit code would be -1
    // instead of 2.
    ASSERT_EQ(mkfifo((folder_ / "pipe").c_str(), 0600), 0);
    for (const char* path : {"README.md", "saves", "pipe", ""}) {
        SCOPED_TRACE(path);
        const ProgramRun r = run({"--headless", "--store", path, "--level", "1", "--seconds", "0.1"});
        EXPECT_EQ(r.exit_code, 2) << r.err;  // a FIFO opened for reading would never answer
        EXPECT_NE(r.err.find("--store"), std::string::npos) << r.err;
    }
    EXPECT_EQ(read("README.md"), "# Stallkeeper\nA cooking game.\n");
    EXPECT_TRUE(std::filesystem::is_directory(folder_ / "saves"));
    EXPECT_TRUE(std::filesystem::is_fifo(folder_ / "pipe"));
    expect_progress_untouched();

    // A damaged progress file of ours is still set aside, and the run goes on.
    write("zeroed.db", std::string(8192, '\0'));
    const ProgramRun r = run({"--headless", "--store", "zeroed.db", "--seconds", "0.1"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    bool aside = false;
    // Searching backwards from position 0 can match just at the start, so this asks whether the
    // name begins with the prefix; what follows the dash is free.
    for (const auto& f : std::filesystem::directory_iterator(folder_))
        aside |= f.path().filename().string().rfind("zeroed.db.damaged-", 0) == 0;
    EXPECT_TRUE(aside);
}

// The first game is this test process with the file open through the store; the second is the
// program, started on the same file. It says so and goes, and the first game's coins stand.
TEST_F(ProgressFileTest, ASecondGameOnTheProgressFileIsRefusedAndLosesNothing) {
    const std::string path = (folder_ / "progress.db").string();
    {
        // Declared in an inner block so that the store closes at its end; held any longer, it
        // would block the reopening below.
        auto first = open_pref_store(path, false);
        ASSERT_FALSE(first.in_use);
        Random random(4);
        set_totalscore(*first.store, 1500, random);
        // Runs once plainly and once with --fresh, because a fresh start must not empty a file
        // that another game holds.
        for (const std::vector<std::string>& extra : {std::vector<std::string>{}, std::vector<std::string>{"--fresh"}}) {
            std::vector<std::string> args = {"--headless", "--store", "progress.db", "--level", "1", "--seconds", "1"};
            args.insert(args.end(), extra.begin(), extra.end());
            const ProgramRun second = run(args);
            EXPECT_EQ(second.exit_code, 1) << second.err;
            // The process number has to be that of this test, which holds the file, and not that
            // of the refused program.
            EXPECT_NE(second.err.find("'progress.db' is in use by another running game (process " +
                                      std::to_string(getpid()) + ")"),
                      std::string::npos)
                << second.err;
        }
        EXPECT_EQ(totalscore(*first.store), 1500);
    }
    auto reopened = open_pref_store(path, false);
    EXPECT_EQ(totalscore(*reopened.store), 1500) << "the second game wrote nothing back";
    // Closes the store again, since the last run would otherwise be refused like the two before
    // it. That run shows that the file is usable once nobody holds it.
    reopened.store.reset();
    const ProgramRun alone = run({"--headless", "--store", "progress.db", "--level", "1", "--seconds", "0.1"});
    EXPECT_EQ(alone.exit_code, 0) << alone.err;
}

TEST_F(ProgramTest, ARunWhoseProgressCouldNotBeSavedSaysSoAndExitsOne) {
    write("plain-file", "x");  // no folder can be made under a file
    const ProgramRun r = run({"--headless", "--store", "plain-file/progress.db", "--level", "1", "--seconds", "0.1"});
    // The command line itself is valid, so the code is 1 and not the 2 of a refused option.
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("could not be saved to 'plain-file/progress.db'"), std::string::npos) << r.err;
}

TEST_F(ProgramTest, AReplayThatIsNoWholeRecordingIsRefused) {
    std::filesystem::create_directory(folder_ / "replays");
    write("empty.txt", "");
    write("cut.txt", "stallkeeper-recording 1\nfps 120\n12 down 1 2\n");
    write("far.txt", "stallkeeper-recording 1\nfps 120\nend 99999999999999999\n");
    const std::pair<const char*, const char*> cases[] = {
        {"replays", "replays: not a file"},
        {"empty.txt", "empty.txt:1: the recording is empty"},
        {"cut.txt", "cut.txt:3: no end line"},
        {"far.txt", "far.txt:3: end frame 99999999999999999 is past what a run can reach"},
    };
    for (const auto& [file, message] : cases) {
        const ProgramRun r = run({"--headless", "--fresh", "--replay", file});
        EXPECT_EQ(r.exit_code, 2) << file;
        EXPECT_NE(r.err.find(std::string("--replay: ") + message), std::string::npos) << r.err;
    }
}

TEST_F(ProgramTest, HelpDocumentsTheAutomationOptions) {
    const ProgramRun r = run({"--help"});
    EXPECT_EQ(r.exit_code, 0);
    // The help is looked for on standard output, not among the errors, and each option has to
    // appear together with the name of its value.
    for (const char* option : {"--script FILE", "--dump FILE", "--record FILE", "--replay FILE", "--level N"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace sk::test

namespace sk::test {
namespace {

// Begins with an empty folder, unlike ProgressFileTest, because each test here makes its own
// damaged save.
class StoreNoticeTest : public ProgramTest {};

// The save keeps the 16 header bytes of a SQLite file, with the length given so that the closing
// zero byte is included, followed by 2984 bytes of filler. That makes 3000 bytes, the size looked
// for in the file set aside.
TEST_F(StoreNoticeTest, ADamagedSaveIsSetAsideAndThePlayerIsToldOnScreen) {
    // A progress file whose pages were overwritten.
    write("progress.db", std::string("SQLite format 3\0", 16) + std::string(2984, 'x'));
    write("look.txt", "frames 2\ndump d.json\n");
    const ProgramRun r = run({"--headless", "--store", "progress.db", "--script", "look.txt"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const auto dump = nlohmann::json::parse(read("d.json"));
    bool told = false;
    // Any label under StoreNotice counts as long as it has text; an empty strip would not tell the
    // player anything.
    for (const auto& [path, text] : dump["labels"].items()) told |= path.rfind("StoreNotice/", 0) == 0 && !text.get<std::string>().empty();
    EXPECT_TRUE(told) << dump["labels"].dump();
    bool kept = false;
    // The size check shows that the file set aside is the damaged one at its full length and not a
    // newly written store.
    for (const auto& f : std::filesystem::directory_iterator(folder_))
        kept |= f.path().filename().string().rfind("progress.db.damaged-", 0) == 0 && std::filesystem::file_size(f) == 3000;
    EXPECT_TRUE(kept);
}

// A progress file with one damaged row: the file is set aside as a whole, and every other row
// comes back, coins and all; the strip tells the player what was found again.
TEST_F(StoreNoticeTest, ADamagedSaveGivesBackTheRowsThatStillReadAndSaysSo) {
    const std::string path = (folder_ / "progress.db").string();
    {
        auto opened = open_pref_store(path, false);
        Random random(6);
        write_first_run_defaults(*opened.store, random, FirstRunVariant::Menu);
        // Set after the defaults, so 4711 replaces the starting purse. Finding it later proves
        // that the row was recovered and not filled in anew.
        set_totalscore(*opened.store, 4711, random);
        opened.store->set_int("Broken", 1);
    }
    // The key of one row loses its type: the file fails its check, the other rows still read.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // SQLite stores a type with each value, so the key keeps its bytes but is no longer text. This
    // needs a direct connection, opened after the block above has closed the store.
    ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET key = CAST('Broken' AS BLOB) WHERE key = 'Broken'", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    // Closed before the program starts, so that this connection cannot hold the file against it.
    sqlite3_close(db);

    write("look.txt", "frames 2\ndump d.json\n");
    const ProgramRun r = run({"--headless", "--store", "progress.db", "--script", "look.txt"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const auto dump = nlohmann::json::parse(read("d.json"));
    EXPECT_EQ(dump["store"]["TotalScore"]["decoded"], 4711);
    EXPECT_EQ(dump["store"]["Golds"]["decoded"], 1);
    EXPECT_FALSE(dump["store"].contains("Broken"));
    std::string told;
    // Joins the text of all the notice labels, so it does not matter which of them carries the
    // words about the rows found again.
    for (const auto& [label_path, text] : dump["labels"].items())
        if (label_path.rfind("StoreNotice/", 0) == 0) told += text.get<std::string>();
    EXPECT_NE(told.find("找回"), std::string::npos) << told;
    bool kept = false;
    for (const auto& f : std::filesystem::directory_iterator(folder_))
        kept |= f.path().filename().string().rfind("progress.db.damaged-", 0) == 0;
    EXPECT_TRUE(kept);

    // What came back was written into the new file.
    auto reopened = open_pref_store(path, false);
    // An empty path means that this opening set nothing aside, so the rebuilt file passes the
    // check that the damaged one failed.
    EXPECT_TRUE(reopened.set_aside_path.empty());
    EXPECT_EQ(totalscore(*reopened.store), 4711);
}

}  // namespace
}  // namespace sk::test
