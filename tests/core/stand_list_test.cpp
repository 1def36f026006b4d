// The list of stands: what the program lists at start, and listings that cannot hold.
#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <string>

#include "content/aus/scene.h"
#include "content/china/scene.h"
#include "content/italy/scene.h"
#include "content/us/scene.h"
#include "core/LevelManager.h"
#include "core/StandRegistry.h"

namespace sk::test {
namespace {

// Each stand lists itself from a file of its own folder; one that the program lost (a listing
// dropped from the link, say) would leave its days without a country.
TEST(StandList, TheProgramListsItsStandsOneAfterAnotherWithTheirGuidedStartsInsideTheirDays) {
    const auto stands = registered_stands();
    ASSERT_EQ(stands.size(), 4u);
    const std::array<std::string_view, 4> countries{"US", "China", "Italy", "Aus"};
    // Each entry names the scene its stand's street registers under, by number and by name.
    const std::array<int, 4> scenes{kUsSceneNumber, kChinaSceneNumber, kItalySceneNumber, kAusSceneNumber};
    const std::array<std::string_view, 4> sceneNames{kUsSceneName, kChinaSceneName, kItalySceneName, kAusSceneName};
    for (std::size_t i = 0; i < stands.size(); ++i) {
        const StandEntry& s = *stands[i];
        SCOPED_TRACE(std::string(s.country));
        EXPECT_EQ(s.country, countries[i]);
        EXPECT_EQ(s.scene, scenes[i]);
        EXPECT_EQ(s.sceneName, sceneNames[i]);
        EXPECT_FALSE(s.shownName.empty());
        EXPECT_EQ(stand_after(s), i + 1 < stands.size() ? stands[i + 1] : nullptr) << "a gap or an overlap of days";
        EXPECT_NE(s.orders, nullptr);
        EXPECT_NE(s.guidedStartFlag, nullptr);
        for (const GuidedStart& g : s.guidedStarts) EXPECT_TRUE(s.holds(g.level)) << g.level;
    }
    EXPECT_EQ(last_listed_level(), 40);
}

TEST(StandListDeath, AStandThatCannotBeToldApartStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    static constexpr std::array<std::int32_t, 3> kThreeTargets{100, 100, 100};
    static constexpr std::array<StandEntry, 7> kBad{{
        {.country = "", .firstLevel = 41, .scene = 9},
        {.country = "Kiosk", .firstLevel = 45, .scene = 9},  // days must start at a level ending in 1
        {.country = "Kiosk", .firstLevel = 0, .scene = 9},
        {.country = "US", .firstLevel = 41, .scene = 9},
        {.country = "Kiosk", .firstLevel = 41, .scene = 2},
        {.country = "Kiosk", .firstLevel = 21, .scene = 9},
        {.country = "Kiosk", .firstLevel = 41, .scene = 9, .dayTargets = kThreeTargets},  // not one a day
    }};
    for (const StandEntry& bad : kBad) {
        SCOPED_TRACE(bad.firstLevel);
        EXPECT_EXIT(register_stand(bad), testing::KilledBySignal(SIGABRT), "");
    }
}

}  // namespace
}  // namespace sk::test
