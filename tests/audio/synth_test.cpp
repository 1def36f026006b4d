// The synthesiser's own promises: note names, loudness control, looping and limiting.
#include <gtest/gtest.h>

#include "fx/sounds/synth.h"
#include "sound_checks.h"

namespace sk::synth {
namespace {

// Checks the synthesiser by measuring what it renders instead of comparing it with stored samples.
// A SoundCanvas takes a rate, a length and optionally a loop flag; add and add_bed put sound on
// it, and finish scales the mix and returns 16-bit samples. The tests use simple notes whose
// peaks, silent stretches and zero crossings can be worked out beforehand.
constexpr int kRate = 22050;

TEST(NoteNames, GiveEqualTemperedFrequencies) {
    struct Case {
        const char* name;
        double hz;
    };
    // Octave numbers change at C, so Cb4 is the semitone below C4, the same pitch as B3 at 246.942
    // Hz.
    const Case cases[] = {{"A4", 440.0}, {"C4", 261.626}, {"A3", 220.0}, {"F#5", 739.989}, {"Bb3", 233.082},
                          {"C8", 4186.01}, {"Cb4", 246.942}};
    for (const Case& c : cases) EXPECT_NEAR(hz(c.name), c.hz, 0.01) << c.name;
    // A bad name gives 0, not a guess. A9 is well formed but still refused, and a4 fails on its
    // small letter.
    for (const char* bad : {"", "H4", "A", "A9", "A#", "A44", "a4"}) EXPECT_EQ(hz(bad), 0.0) << bad;
    EXPECT_EQ(hz(nullptr), 0.0);
}

TEST(SoundCanvas, FinishesAtTheRequestedPeak) {
    SoundCanvas c(kRate, 0.2);
    // The gain is far below the requested peak, so finish has to raise the mix, to about 16383,
    // and not only lower loud ones.
    c.add({.length = 0.2, .pitch = 440.0, .gain = 0.01, .env = {.sustain = 1.0}});
    const auto s = c.finish(0.5);
    EXPECT_NEAR(test::peak_of(s), 0.5 * 32767, 40);
}

TEST(SoundCanvas, LimiterKeepsPilesOfLoudNotesBelowFullScale) {
    SoundCanvas c(kRate, 0.3);
    // Forty notes from 100 to 373 Hz at full gain add up to far more than 16 bits can hold.
    for (int i = 0; i < 40; ++i)
        c.add({.length = 0.3, .wave = Wave::soft_square, .pitch = 100.0 + 7.0 * i, .gain = 1.0, .env = {.sustain = 1.0}});
    const auto s = c.finish(2.0);  // asks for more than full scale
    EXPECT_LT(test::peak_of(s), 32767);
    // The lower bound, 24575, catches a limiter that avoids clipping by turning everything down
    // too far.
    EXPECT_GT(test::peak_of(s), 32767 * 3 / 4);
}

TEST(SoundCanvas, SilenceStaysSilent) {
    SoundCanvas c(kRate, 0.1);
    // The mix has a peak of 0 here, so scaling it to 0.8 must not divide by that peak.
    const auto s = c.finish(0.8);
    ASSERT_EQ(s.size(), static_cast<std::size_t>(kRate / 10));
    EXPECT_EQ(test::peak_of(s), 0);
}

TEST(SoundCanvas, NotesPastTheEndAreCutOnAOneShotAndWrapOnALoop) {
    // The note runs from 0.9 to 1.2 s on a canvas of 1 s, so its last 0.2 s either fall away or
    // land at the start.
    const Note late{.at = 0.9, .length = 0.3, .pitch = 300.0, .gain = 0.5, .env = {.sustain = 1.0}};
    SoundCanvas once(kRate, 1.0);
    once.add(late);
    const auto a = once.finish(0.5);
    EXPECT_EQ(test::peak_of(std::span(a).first(kRate / 10)), 0);

    SoundCanvas loop(kRate, 1.0, true);
    loop.add(late);
    const auto b = loop.finish(0.5);
    EXPECT_GT(test::peak_of(std::span(b).first(kRate / 10)), 10000) << "the tail should ring on at the start";
    // This stretch, 0.25 to 0.75 s, lies after the wrapped tail and before the note begins, so it
    // must stay silent.
    EXPECT_EQ(test::peak_of(std::span(b).subspan(kRate / 4, kRate / 2)), 0);
}

TEST(SoundCanvas, BedOnALoopHasNoSeam) {
    // Deep lowpassed noise moves slowly, so any join between unrelated samples would
    // stand out far above its ordinary sample-to-sample movement.
    SoundCanvas c(kRate, 1.0, true);
    c.add_bed({.wave = Wave::noise, .gain = 0.5, .filter = {.mode = FilterMode::lowpass, .cutoff = 120.0}});
    const auto s = c.finish(0.8);
    EXPECT_LE(std::abs(s.front() - s.back()), test::largest_step(s));
    EXPECT_GT(test::rms_of(std::span(s).first(kRate / 20)), test::rms_of(s) / 4) << "the bed fades in";
}

TEST(SoundCanvas, PitchSweepsReachTheirEnd) {
    // Count zero crossings in the first and last 50 ms of a one-second glide from 200 to 800 Hz.
    SoundCanvas c(kRate, 1.0);
    c.add({.length = 1.0, .pitch = 200.0, .pitch_end = 800.0, .gain = 0.5, .env = {.sustain = 1.0, .release = 0.0}});
    const auto s = c.finish(0.5);
    auto crossings = [&](std::size_t from, std::size_t count) {
        int n = 0;
        // The two sign tests differ at a crossing, which adds one. Zero counts as positive, so
        // touching it from above is not a crossing.
        for (std::size_t i = from + 1; i < from + count; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
        return n;
    };
    const std::size_t window = kRate / 20;
    // A cycle crosses zero twice, so 20 crossings in 0.05 s mean 200 Hz and one crossing more or
    // less moves the result by 10 Hz. The glide already climbs inside the window, hence 205.
    EXPECT_NEAR(crossings(0, window) / 2.0 / 0.05, 205.0, 20.0);
    // This window ends 10 ms before the sound does, covering about 0.94 to 0.99 s, so the pitch
    // measured is still short of 800 Hz.
    EXPECT_NEAR(crossings(s.size() - window - kRate / 100, window) / 2.0 / 0.05, 750.0, 40.0);
}

}  // namespace
}  // namespace sk::synth
