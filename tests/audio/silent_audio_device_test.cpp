// The silent device keeps time like a real one: a voice lasts exactly its clip's length
// in advance() time, so game logic that waits for a sound behaves the same without sound.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/silent_audio_device.h"
#include "device_fixtures.h"

namespace sk {
namespace {

constexpr double kFrame = 1.0 / 120.0;

class SilentDevice : public ::testing::Test {
protected:
    void SetUp() override {
        const auto samples = test::tone(0.5);  // 11025 samples at 22050 Hz
        half_second = device.load_clip("half", samples, 22050);
    }
    void run_frames(int frames) {
        for (int i = 0; i < frames; ++i) device.advance(kFrame);
    }
    SilentAudioDevice device;
    ClipId half_second = kNoClip;
};

TEST_F(SilentDevice, AOneShotEndsWhenItsClipHasRunOut) {
    const VoiceId v = device.play(half_second, false, 1.0f);
    run_frames(59);  // 0.4917 s
    EXPECT_TRUE(device.is_playing(v));
    run_frames(1);  // 0.5 s, reached through sixty rounded steps
    EXPECT_FALSE(device.is_playing(v));
}

TEST_F(SilentDevice, OneLongStepEndsItToo) {
    const VoiceId v = device.play(half_second, false, 1.0f);
    device.advance(0.49);
    EXPECT_TRUE(device.is_playing(v));
    device.advance(5.0);
    EXPECT_FALSE(device.is_playing(v));
}

TEST_F(SilentDevice, VoicesKeepTheirOwnClocks) {
    const VoiceId first = device.play(half_second, false, 1.0f);
    run_frames(30);
    const VoiceId second = device.play(half_second, false, 1.0f);
    run_frames(30);
    EXPECT_FALSE(device.is_playing(first));
    EXPECT_TRUE(device.is_playing(second));
    run_frames(30);
    EXPECT_FALSE(device.is_playing(second));
}

TEST_F(SilentDevice, ALoopPlaysUntilStopped) {
    const VoiceId v = device.play(half_second, true, 1.0f);
    run_frames(120 * 60);  // a minute
    EXPECT_TRUE(device.is_playing(v));
    device.stop(v);
    EXPECT_FALSE(device.is_playing(v));
}

TEST_F(SilentDevice, BackwardOrMissingTimeChangesNothing) {
    const VoiceId v = device.play(half_second, false, 1.0f);
    device.advance(0.3);
    device.advance(-10.0);
    device.advance(std::nan(""));
    device.advance(0.0);
    EXPECT_TRUE(device.is_playing(v));
    device.advance(0.19);
    EXPECT_TRUE(device.is_playing(v)) << "time was added back";
    device.advance(0.02);
    EXPECT_FALSE(device.is_playing(v));
}

}  // namespace
}  // namespace sk
