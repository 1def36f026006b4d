// The background tunes and the street ambience: well-formed scores, loops that join without a
// click or a pause, and the table that gives each scene its music.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "fx/sounds/music_library.h"
#include "fx/sounds/sound_library.h"
#include "fx/sounds/tunes.h"
#include "sound_checks.h"

namespace sk {
namespace {

// Checks the music in three forms: the written scores, the table from scene names to tunes, and
// the finished loops as samples. The score tests read note names and durations without rendering
// anything. The loop tests run once for each entry of music_names(), render it at kRate and
// measure its peak, its loudness and the join between its last and first samples.
constexpr int kRate = kSoundSampleRate;

// Holds a reference, not a copy, so the score has to outlive it. The name only labels failures.
struct NamedScore {
    const char* name;
    const sounds::Score& score;
};

std::vector<NamedScore> scores() {
    return {{"menu", sounds::menu_score()},   {"us", sounds::us_score()},
            {"china", sounds::china_score()}, {"italy", sounds::italy_score()},
            {"australia", sounds::australia_score()}};
}

// Semitones above C of a note's pitch, 0..11.
int pitch_class(const char* note) {
    // An octave doubles the frequency, so twelve times the base-2 logarithm of the ratio counts
    // semitones: A4 over C4 is 440 / 261.63, which gives 9. The note must be valid, because hz
    // returns 0 for a bad name and the logarithm of 0 is not finite.
    const double semis = 12.0 * std::log2(synth::hz(note) / synth::hz("C4"));
    // In C++ the remainder of a negative number is negative, hence the added 12. A3 is -3
    // semitones from C4, and (-3 + 12) % 12 is 9, the same class as A4.
    return ((static_cast<int>(std::lround(semis)) % 12) + 12) % 12;
}

TEST(Scores, EveryMelodyFillsItsBarsAndEveryNoteIsANote) {
    for (const NamedScore& s : scores()) {
        // Melody and bars are separate lists tied together only by this sum, so adding a bar to a
        // score means adding kEighthsPerBar eighths of melody too.
        EXPECT_EQ(sounds::melody_eighths(s.score), static_cast<int>(s.score.bars.size()) * sounds::kEighthsPerBar)
            << s.name << ": the melody and the chords would drift apart on every repeat";
        for (const sounds::Step& step : s.score.melody) {
            EXPECT_GT(step.eighths, 0) << s.name;
            // A step may have a null note. It still needs a positive duration, but there is no
            // pitch to check.
            if (step.note) {
                EXPECT_GT(synth::hz(step.note), 0.0) << s.name << " " << step.note;
            }
        }
        for (const sounds::Bar& bar : s.score.bars) {
            for (const char* n : {bar.root, bar.fifth, bar.chord[0], bar.chord[1], bar.chord[2]})
                EXPECT_GT(synth::hz(n), 0.0) << s.name << " " << n;
        }
    }
}

TEST(Scores, TheNoodleStandsTuneKeepsToTheFiveNotesOfItsScale) {
    // These classes are 2, 4, 6, 9 and 11. Octaves fold together, so a note may lie high or low as
    // long as it belongs to one of the five.
    const std::set<int> d_pentatonic = {pitch_class("D4"), pitch_class("E4"), pitch_class("F#4"),
                                        pitch_class("A4"), pitch_class("B4")};
    const sounds::Score& s = sounds::china_score();
    std::set<int> used;
    for (const sounds::Step& step : s.melody)
        if (step.note) used.insert(pitch_class(step.note));
    for (const sounds::Bar& bar : s.bars)
        for (const char* n : {bar.root, bar.fifth, bar.chord[0], bar.chord[1], bar.chord[2]}) used.insert(pitch_class(n));
    EXPECT_EQ(used, d_pentatonic) << "every note of the scale, and no other";
}

TEST(SceneMusic, EachStandAndTheMenuHaveTheirOwnTuneAndTheStandsTheStreet) {
    struct Case {
        const char* scene;
        std::string_view tune;
        bool street;
    };
    // The last two rows fix the fallback: an unknown or empty scene name gives no tune and no
    // street sound.
    const Case cases[] = {{"MenuScene", "tune_menu", false},   {"US_Scene", "tune_us", true},
                          {"ChinaScene", "tune_china", true},  {"Italy_Scene", "tune_italy", true},
                          {"AustraliaScene", "tune_australia", true}, {"NoSuchScene", "", false},
                          {"", "", false}};
    const std::set<std::string_view> names(music_names().begin(), music_names().end());
    std::set<std::string_view> tunes;
    for (const Case& c : cases) {
        const SceneMusicChoice m = scene_music(c.scene);
        EXPECT_EQ(m.tune, c.tune) << c.scene;
        EXPECT_EQ(m.street, c.street) << c.scene;
        if (!m.tune.empty()) {
            EXPECT_TRUE(names.contains(m.tune)) << c.scene;
            // insert reports false for a value already in the set, which here means that two
            // scenes were given the same tune.
            EXPECT_TRUE(tunes.insert(m.tune).second) << c.scene << " shares its tune";
        }
    }
    EXPECT_TRUE(names.contains(kStreetAmbience));
    // Five tunes and the street ambience make six. A new entry in music_names() therefore needs a
    // scene and a row in the cases above before this passes.
    EXPECT_EQ(names.size(), tunes.size() + 1) << "a tune no scene plays";
    // The music is not part of the bank made at start.
    for (std::string_view n : music_names()) EXPECT_TRUE(synthesize(n, kRate).empty()) << n;
}

TEST(Music, UnknownNamesAndUnusableRatesGiveNothing) {
    EXPECT_EQ(music_seconds("radio"), 0.0);
    EXPECT_TRUE(synthesize_music("radio", kRate).empty());
    // The name is a valid one, so only the low rate can be the reason for the empty result.
    EXPECT_TRUE(synthesize_music("tune_menu", 4000).empty());
}

class EveryLoop : public ::testing::TestWithParam<std::string_view> {};

TEST_P(EveryLoop, IsQuietAudibleAndJoinsWithoutAClickOrAPause) {
    const std::string_view name = GetParam();
    const auto s = synthesize_music(name, kRate);
    ASSERT_FALSE(s.empty()) << name;
    EXPECT_NEAR(static_cast<double>(s.size()) / kRate, music_seconds(name), 1.0 / kRate);
    EXPECT_GE(music_seconds(name), 8.0) << "a loop this short repeats too plainly";
    // Made softer than the effects (which peak at 0.45 to 0.7), and never clipped.
    const int peak = test::peak_of(s);
    EXPECT_LE(peak, static_cast<int>(0.52 * 32767));
    EXPECT_GE(peak, static_cast<int>(0.3 * 32767));
    const double body = test::rms_of(s);
    // A single spike could meet the peak limits alone; the rms also asks for sound across the
    // length of the loop.
    EXPECT_GT(body, 0.03 * 32767) << name << " is nearly silent";
    // The join: no jump beyond the loop's ordinary movement, and no gap either side.
    std::vector<int> steps;
    for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    // Puts the 99th percentile step at its sorted position without sorting the rest, so the check
    // below must read that same index. The largest step would be a weak limit, since one sharp
    // attack could excuse a click at the join.
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100), steps.end());
    EXPECT_LE(std::abs(s.front() - s.back()), steps[steps.size() * 99 / 100]) << name;
    // A tenth of a second. Each end must carry more than a fifth of the loop's overall rms,
    // because a fade there would be heard as a pause on every repeat.
    const std::size_t window = kRate / 10;
    EXPECT_GT(test::rms_of(std::span(s).first(window)), body / 5) << name;
    EXPECT_GT(test::rms_of(std::span(s).last(window)), body / 5) << name;
    // Deterministic: the same loop every time it is made.
    EXPECT_EQ(synthesize_music(name, kRate), s) << name;
}

// The entry's name becomes part of the test name, where GoogleTest accepts only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Music, EveryLoop, ::testing::ValuesIn(music_names().begin(), music_names().end()),
                         [](const auto& p) { return std::string(p.param); });

}  // namespace
}  // namespace sk
