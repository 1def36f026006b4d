// Every sound the game names: present, audible, unclipped, of a sensible length, and clean
// at its ends (one-shots end in silence, loops join without a click).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "fx/sounds/sound_library.h"
#include "sound_checks.h"

namespace sk {
namespace {

constexpr int kRate = kSoundSampleRate;
constexpr int kFullScale = 32767;

// The named sources every level scene holds, in the order the level's sound bank lists them.
const char* const kLevelSources[] = {
    "tikkiburn",   "bell",           "whistle",        "radio",          "noodlesBurn",   "customerPay_Coin",
    "cooking_Noodles", "cooking_Tikki", "cooking_Burger", "cooking_soup", "sausage_burn",  "bttn_click",
    "bottle_click", "customerEat",   "plate_click",    "bowl_click",     "successful_level", "unsuccessful_level",
    "eat_random",  "drink",          "grunt",          "coinAdd",        "come_random",   "drink2",
    "dustbin",     "Gameoverpanel",  "coin_click",     "caught",
};

TEST(SoundLibrary, HoldsEveryLevelSourceOnceAndInOrder) {
    const auto names = sound_names();
    ASSERT_GE(names.size(), std::size(kLevelSources));
    for (std::size_t i = 0; i < std::size(kLevelSources); ++i) EXPECT_EQ(names[i], kLevelSources[i]) << "at " << i;
    const std::set<std::string_view> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size()) << "a name is listed twice";
}

TEST(SoundLibrary, UnknownNamesAndUnusableRatesGiveNothing) {
    EXPECT_TRUE(synthesize("no_such_sound", kRate).empty());
    EXPECT_TRUE(synthesize("", kRate).empty());
    EXPECT_TRUE(synthesize("Bell", kRate).empty()) << "names are matched exactly";
    for (int rate : {0, -44100, 4000}) EXPECT_TRUE(synthesize("bell", rate).empty()) << rate;
    EXPECT_FALSE(sound_loops("no_such_sound"));
}

TEST(SoundLibrary, LoopsAreTheSizzlesAndTheRadio) {
    std::set<std::string_view> loops;
    for (std::string_view n : sound_names())
        if (sound_loops(n)) loops.insert(n);
    EXPECT_EQ(loops, (std::set<std::string_view>{"radio", "cooking_Noodles", "cooking_Tikki", "cooking_Burger",
                                                 "cooking_soup"}));
}

TEST(SoundLibrary, SoundsAreDeterministicAndAllDifferent) {
    std::set<std::vector<std::int16_t>> seen;
    for (std::string_view n : sound_names()) {
        const auto a = synthesize(n, kRate);
        EXPECT_EQ(a, synthesize(n, kRate)) << n << " changes between runs";
        EXPECT_TRUE(seen.insert(a).second) << n << " is a copy of another sound";
    }
}

class EverySound : public ::testing::TestWithParam<std::string_view> {};

TEST_P(EverySound, IsAudibleUnclippedAndOfSensibleLength) {
    const std::string_view name = GetParam();
    const auto s = synthesize(name, kRate);
    ASSERT_FALSE(s.empty());
    const double seconds = static_cast<double>(s.size()) / kRate;
    if (name == "radio") {
        EXPECT_NEAR(seconds, 8.0, 1.0);
    } else if (sound_loops(name)) {
        EXPECT_GE(seconds, 0.5);
        EXPECT_LE(seconds, 4.0);
    } else {
        EXPECT_GE(seconds, 0.04);
        EXPECT_LE(seconds, 2.5);
    }
    const int peak = test::peak_of(s);
    EXPECT_GT(peak, kFullScale / 5) << "too quiet to hear over the game";
    EXPECT_LT(peak, kFullScale * 96 / 100) << "touches full scale";
    EXPECT_GT(test::rms_of(s), kFullScale / 100.0) << "a blip of sound in silence";
}

TEST_P(EverySound, EndsCleanly) {
    const std::string_view name = GetParam();
    const auto s = synthesize(name, kRate);
    ASSERT_GE(s.size(), 2u);
    if (!sound_loops(name)) {
        EXPECT_EQ(s.back(), 0) << "a one-shot that stops mid-wave clicks";
        return;
    }
    // Played round, the last sample runs into the first: that join must be no rougher
    // than the sound itself.
    const int seam = std::abs(s.front() - s.back());
    EXPECT_LE(seam, test::largest_step(s)) << name << " clicks where it loops";
}

TEST_P(EverySound, LastsTheSameAtEitherRate) {
    const auto low = synthesize(GetParam(), 22050);
    const auto high = synthesize(GetParam(), 44100);
    EXPECT_NEAR(static_cast<double>(high.size()), 2.0 * static_cast<double>(low.size()), 2.0);
    EXPECT_GT(test::peak_of(high), kFullScale / 5);
}

INSTANTIATE_TEST_SUITE_P(Library, EverySound, ::testing::ValuesIn(sound_names().begin(), sound_names().end()),
                         [](const auto& p) { return std::string(p.param); });

TEST(RadioTune, LoopsWithoutAGap) {
    const auto s = synthesize("radio", kRate);
    ASSERT_FALSE(s.empty());
    // The join: the end sample lands close to the start sample, closer than the tune's
    // ordinary movement from one sample to the next.
    const int seam = std::abs(s.front() - s.back());
    std::vector<int> steps;
    for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 9 / 10), steps.end());
    EXPECT_LE(seam, steps[steps.size() * 9 / 10]);
    // And no pause either side of it: the music plays right up to the end and from the start.
    const std::size_t window = kRate / 20;
    const double body = test::rms_of(s);
    EXPECT_GT(test::rms_of(std::span(s).first(window)), body / 4);
    EXPECT_GT(test::rms_of(std::span(s).last(window)), body / 4);
}

}  // namespace
}  // namespace sk
