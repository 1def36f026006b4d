// What both devices promise alike: voices start and stop by id, ids never outlive their
// voice, bad ids are harmless, and the global volume is kept.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "device_fixtures.h"

namespace sk {
namespace {

// Runs the same checks against both audio devices through the AudioDevice interface, so that
// neither can drift from the other in how it treats ids, slots, volume and pan. The bool parameter
// goes to open_device: false gives the silent device, true the mixer. SetUp opens a device and
// loads a one-second clip before each test, and the tests then start voices from that clip and
// read the outcome back through is_playing, pan and the other getters.
class EveryDevice : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        device = test::open_device(GetParam());
        ASSERT_NE(device, nullptr);
        // One second is 22050 samples at the default rate, long enough that a one-shot does not
        // run out on the mixer, where real time passes, while a test is still looking at it.
        const auto samples = test::tone(1.0);
        clip = device->load_clip("tone", samples, 22050);
        ASSERT_NE(clip, kNoClip);
    }
    std::unique_ptr<AudioDevice> device;
    ClipId clip = kNoClip;
};

TEST_P(EveryDevice, ReportsWhetherItMakesSound) { EXPECT_EQ(device->silent(), !GetParam()); }

TEST_P(EveryDevice, LoadRefusesEmptyClipsAndBadRates) {
    const auto samples = test::tone(0.1);
    EXPECT_EQ(device->load_clip("empty", {}, 22050), kNoClip);
    EXPECT_EQ(device->load_clip("no rate", samples, 0), kNoClip);
    EXPECT_EQ(device->load_clip("negative rate", samples, -1), kNoClip);
    const ClipId ok = device->load_clip("short", samples, 22050);
    EXPECT_NE(ok, kNoClip);
    EXPECT_NE(ok, clip);
    // A tenth of a second is about 2205 samples. The 1 ms tolerance leaves room for rounding if a
    // length is worked out after resampling.
    EXPECT_NEAR(device->clip_seconds(ok), 0.1, 1e-3);
    EXPECT_NEAR(device->clip_seconds(clip), 1.0, 1e-3);
}

TEST_P(EveryDevice, PlayStopAndIsPlayingFollowOneVoice) {
    const VoiceId a = device->play(clip, false, 1.0f);
    const VoiceId b = device->play(clip, true, 0.5f);
    ASSERT_NE(a, kNoVoice);
    ASSERT_NE(b, kNoVoice);
    EXPECT_NE(a, b);
    EXPECT_TRUE(device->is_playing(a));
    EXPECT_TRUE(device->is_playing(b));
    device->stop(a);
    EXPECT_FALSE(device->is_playing(a));
    EXPECT_TRUE(device->is_playing(b)) << "stopping one voice stopped another";
    device->stop(a);  // twice is harmless
    device->stop_all();
    EXPECT_FALSE(device->is_playing(b));
}

TEST_P(EveryDevice, AnOldIdNeverReachesTheVoiceThatReusedItsSlot) {
    const VoiceId old_voice = device->play(clip, false, 1.0f);
    device->stop(old_voice);
    // Fill every slot; one of them is the old voice's.
    std::vector<VoiceId> fresh;
    // Forty must be at least kVoiceCount. Later plays then push out earlier one-shots, and exactly
    // kVoiceCount of these ids are still live at the end; with more slots than plays the count
    // below would fall short.
    for (int i = 0; i < 40; ++i) fresh.push_back(device->play(clip, false, 1.0f));
    EXPECT_FALSE(device->is_playing(old_voice));
    // The old voice's slot now belongs to a newer voice. If an id named only its slot, this call
    // would stop that voice and the count would drop by one.
    device->stop(old_voice);
    int still_playing = 0;
    for (VoiceId v : fresh) still_playing += device->is_playing(v);
    EXPECT_EQ(still_playing, MixerAudioDevice::kVoiceCount) << "a stale id stopped a newer voice";
}

TEST_P(EveryDevice, BadIdsAreHarmless) {
    const VoiceId live = device->play(clip, true, 1.0f);
    // Only one clip is loaded, so clip + 1 names nothing. The int limits probe range checks and
    // index arithmetic at their extremes.
    for (ClipId bad : {kNoClip, -7, clip + 1, 1000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        EXPECT_EQ(device->play(bad, false, 1.0f), kNoVoice) << bad;
        EXPECT_EQ(device->clip_seconds(bad), 0.0) << bad;
    }
    // live + 1 and live + 32 lie close to a real id, so a device that compared only part of an id
    // could take them for the live voice.
    for (VoiceId bad : {kNoVoice, -12345, live + 1, live + 32, 999999, std::numeric_limits<int>::max(),
                        std::numeric_limits<int>::min()}) {
        EXPECT_FALSE(device->is_playing(bad)) << bad;
        device->stop(bad);
    }
    EXPECT_TRUE(device->is_playing(live)) << "a bad id stopped a real voice";
}

TEST_P(EveryDevice, WhenFullTheOldestOneShotMakesRoom) {
    // The loop is started first on purpose: it is the oldest voice of all, so a plain oldest-first
    // rule would cut it.
    const VoiceId music = device->play(clip, true, 1.0f);
    std::vector<VoiceId> shots;
    // Counts from 1 because the loop already holds a slot. After this all kVoiceCount slots are
    // taken and the next play has to evict a voice.
    for (int i = 1; i < MixerAudioDevice::kVoiceCount; ++i) shots.push_back(device->play(clip, false, 1.0f));
    const VoiceId extra = device->play(clip, false, 1.0f);
    ASSERT_NE(extra, kNoVoice);
    EXPECT_TRUE(device->is_playing(extra));
    EXPECT_TRUE(device->is_playing(music)) << "a loop was cut for a one-shot";
    EXPECT_FALSE(device->is_playing(shots.front())) << "the oldest one-shot should have made room";
    EXPECT_TRUE(device->is_playing(shots.back()));
}

TEST_P(EveryDevice, WhenEverySlotLoopsNothingIsCut) {
    std::vector<VoiceId> loops;
    for (int i = 0; i < MixerAudioDevice::kVoiceCount; ++i) loops.push_back(device->play(clip, true, 1.0f));
    // With no one-shot to give up, play refuses instead of cutting a loop, so a caller can get
    // kNoVoice even for a valid clip.
    EXPECT_EQ(device->play(clip, false, 1.0f), kNoVoice);
    for (VoiceId v : loops) EXPECT_TRUE(device->is_playing(v));
}

TEST_P(EveryDevice, GlobalVolumeIsKeptWithinRange) {
    EXPECT_EQ(device->global_volume(), 1.0f) << "a new device is audible";
    struct Case {
        float set;
        float kept;
    };
    // Values outside 0 to 1 move to the nearer end, so 1.5 is kept as 1. NaN needs its own rule,
    // since it compares false with both ends and would slip through a plain clamp; it is kept as
    // 0.
    const Case cases[] = {{0.0f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {1.5f, 1.0f}, {-0.5f, 0.0f},
                          {std::nanf(""), 0.0f}, {std::numeric_limits<float>::infinity(), 1.0f}};
    for (const Case& c : cases) {
        device->set_global_volume(c.set);
        EXPECT_EQ(device->global_volume(), c.kept) << c.set;
    }
    // Muting changes loudness only: voices still start and run.
    device->set_global_volume(0.0f);
    EXPECT_TRUE(device->is_playing(device->play(clip, false, 1.0f)));
}

TEST_P(EveryDevice, AVoiceLeansWhereItIsPannedAndANewVoiceStartsCentred) {
    const VoiceId a = device->play(clip, true, 1.0f);
    EXPECT_EQ(device->pan(a), 0.0f);
    struct Case {
        float set;
        float kept;
    };
    // Pan runs from -1 to 1 and is limited at both ends, so 2 becomes 1 and -3 becomes -1. NaN
    // becomes 0, the centre.
    const Case cases[] = {{-0.4f, -0.4f}, {0.3f, 0.3f}, {2.0f, 1.0f}, {-3.0f, -1.0f}, {std::nanf(""), 0.0f}};
    for (const Case& c : cases) {
        device->set_pan(a, c.set);
        EXPECT_EQ(device->pan(a), c.kept) << c.set;
    }
    // The slot a panned voice leaves behind gives its next voice the centre again.
    device->set_pan(a, 0.8f);
    device->stop_all();
    EXPECT_EQ(device->pan(a), 0.0f) << "a voice that ended has no pan";
    device->set_pan(a, 0.5f);  // harmless on an ended voice
    const VoiceId b = device->play(clip, false, 1.0f);
    EXPECT_EQ(device->pan(b), 0.0f);
    EXPECT_TRUE(device->is_playing(b));
    // Nothing is checked afterwards: the call only has to return without a crash.
    device->set_pan(kNoVoice, 1.0f);
}

// device_name labels the false and true runs Silent and Mixer, so a failure shows which device
// broke the shared rule.
INSTANTIATE_TEST_SUITE_P(Devices, EveryDevice, ::testing::Values(false, true),
                         test::device_name);

}  // namespace
}  // namespace sk
