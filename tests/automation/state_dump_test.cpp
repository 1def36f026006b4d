// The state dump: its members, the store with scrambled counters decoded, shown labels, every
// object in tree order, and the same bytes for the same run.
#include <fstream>

#include "automation_fixture.h"
#include "core/LevelManager.h"
#include "core/progress/Currency.h"
#include "core/progress/EncryptionHandler64.h"
#include "core/progress/ScrambledCounter.h"
#include "menu/MenuManager.h"

namespace sk::test {
namespace {

using nlohmann::json;

// Every test here starts from a built scene with three frames done. The base class is constructed
// first, so the engine exists by the time this constructor steps it.
class StateDumpTest : public AutomationTest {
protected:
    StateDumpTest() {
        for (int i = 0; i < 3; ++i) engine->step(1.0f / 120);
    }
};

TEST_F(StateDumpTest, HasExactlyTheDocumentedMembers) {
    LevelManager::levelNo = 23;
    // The level number and the environment are static members, not part of the engine, and the
    // dump must pick them up from there.
    MenuManager::envNo = "Italy";
    // Set after the three steps, so game time has already reached 3/120 = 0.025 seconds and stays
    // there.
    engine->set_time_scale(0);
    const json d = state_dump(*engine);
    std::vector<std::string> keys;
    for (const auto& [k, v] : d.items()) keys.push_back(k);
    // A json object keeps its keys sorted, so this list is alphabetical, and a new member of the
    // dump has to be added in its sorted place.
    EXPECT_EQ(keys, (std::vector<std::string>{"envNo", "frame", "game_time", "labels", "levelNo", "objects", "scene",
                                              "scene_index", "store", "time_scale"}));
    EXPECT_EQ(d["scene"], "ProbeScene");
    EXPECT_EQ(d["scene_index"], 0);
    EXPECT_EQ(d["levelNo"], 23);
    EXPECT_EQ(d["envNo"], "Italy");
    EXPECT_EQ(d["time_scale"], 0.0);
    EXPECT_EQ(d["game_time"], 0.025);
    EXPECT_EQ(d["frame"], 3);
}

// Two scrambled counters and two plain values go in, one of each kind through its own setter, and
// the dump must tell them apart.
TEST_F(StateDumpTest, ShowsEveryStoreKeyRawAndScrambledCountersDecoded) {
    PrefStore& store = engine->store();
    set_golds(store, 1234, engine->random());
    set_counter(store, "ItalyFridgeDrinksUpgrade", 3, engine->random());
    store.set_int("Sound", 1);
    store.set_string("PlayerName", "Ada");
    const json s = state_dump(*engine)["store"];
    EXPECT_EQ(s.size(), 4u);
    EXPECT_EQ(s["Golds"]["raw"], store.get_string("Golds"));
    EXPECT_NE(s["Golds"]["raw"], "1234");  // stored scrambled
    EXPECT_EQ(s["Golds"]["decoded"], 1234);
    EXPECT_EQ(s["ItalyFridgeDrinksUpgrade"]["decoded"], 3);
    // Comparing the whole object also proves that a plain value has no "decoded" member.
    EXPECT_EQ(s["Sound"], json({{"raw", 1}}));
    EXPECT_EQ(s["PlayerName"], json({{"raw", "Ada"}}));
}

TEST_F(StateDumpTest, ACounterPastWhatTheGameHoldsShowsTheValueTheGamePlaysWith) {
    PrefStore& store = engine->store();
    // Encrypts the text directly, so that a number too large for a 32-bit int gets into the store.
    // Reading it gives the largest int, 2147483647, and the dump must show the same.
    store.set_string("TotalScore", EncryptionHandler64::Encrypt("3000000000", engine->random()));
    const json s = state_dump(*engine)["store"];
    EXPECT_EQ(s["TotalScore"]["decoded"], 2147483647);
    EXPECT_EQ(s["TotalScore"]["decoded"], MenuManager::totalscore(store));
}

// No frame runs between these changes and the dump, so the dump must read the objects as they
// stand.
TEST_F(StateDumpTest, ListsShownLabelsAndEveryObjectInTreeOrder) {
    engine->find("Canvas/Count")->set_active(false);
    engine->find("World/Shelf")->set_local_position({1.0f / 3, -1, 0});
    // The new object is a child of the crate, so it is listed right after it and before the shelf.
    // That moves the shelf to index 3 and the later objects down by one.
    GameObject& note = engine->create("Note", engine->find("World/Crate"));
    note.add<WorldText>().set_text("<b>hi</b>");
    const json d = state_dump(*engine);
    // Hiding Canvas/Count takes its text out of the labels, which leaves this one, with its markup
    // unchanged.
    EXPECT_EQ(d["labels"], json({{"World/Crate/Note", "<b>hi</b>"}}));

    std::vector<std::string> paths;
    for (const auto& o : d["objects"]) paths.push_back(o["path"]);
    EXPECT_EQ(paths, (std::vector<std::string>{"World", "World/Crate", "World/Crate/Note", "World/Shelf", "World/Twin",
                                               "World/Twin", "World/Ghost", "Canvas", "Canvas/OkButton", "Canvas/Count",
                                               "Canvas/Modal"}));
    // The collider is left, bottom, right, top in world units: a crate at (-4, -1) reaching 1 to
    // each side gives -5, -2, -3, 0. An object without one has null there.
    const json& objects = d["objects"];
    EXPECT_EQ(objects[1], json({{"path", "World/Crate"},
                                {"active", true},
                                {"position", {-4.0, -1.0, 0.0}},
                                {"collider", {-5.0, -2.0, -3.0, 0.0}}}));
    EXPECT_EQ(objects[3]["position"][0], 0.3333);  // rounded to four decimals
    EXPECT_EQ(objects[6]["active"], false);        // the hidden ghost
    EXPECT_EQ(objects[9]["active"], false);        // the hidden label's object stays listed
    EXPECT_TRUE(objects[8]["collider"].is_null());
}

TEST(StateDumpRuns, TheSameSeedAndInputGiveTheSameBytesAndAnotherSeedDoesNot) {
    const std::string script = "tap Crate\ndrag Crate Shelf\npress OkButton\npress OkButton\nwait 0.3\n";
    // Returns a string, so the check inside is an EXPECT: a gtest ASSERT leaves with a plain
    // return, which does not compile in a function that returns a value.
    auto dump_of_run = [&](std::uint64_t seed) {
        // Static values such as the level number outlive an engine and appear in the dump, so each
        // run has to start from the same ones.
        reset_shared_state();
        auto engine = make_probe_engine(seed);
        EXPECT_EQ(play_on(*engine, script).exit_code, 0);
        return state_dump_text(*engine);
    };
    const std::string first = dump_of_run(5);
    EXPECT_EQ(first, dump_of_run(5));
    EXPECT_NE(first, dump_of_run(6));  // the scrambled counter's filler follows the seed
    // Only the raw text depends on the seed; the decoded score is still one for each press.
    EXPECT_EQ(json::parse(first)["store"]["TotalScore"]["decoded"], 2);
}

// No frame runs after the write, so a fresh dump text must equal the file byte for byte. The
// ".part" file next to it must be gone after a success, and a folder that does not exist gives
// false.
TEST_F(StateDumpTest, TheFileHoldsTheDumpText) {
    const std::string path = scratch("state.json");
    ASSERT_TRUE(write_state_dump(*engine, path));
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, state_dump_text(*engine));
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    EXPECT_FALSE(write_state_dump(*engine, scratch("no-such-folder/state.json")));
}

}  // namespace
}  // namespace sk::test
