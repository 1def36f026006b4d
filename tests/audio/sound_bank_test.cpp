// The bank loads every sound into a device and plays it by name.
#include <gtest/gtest.h>

#include "device_fixtures.h"
#include "fx/sounds/sound_bank.h"

namespace sk {
namespace {

// Checks that SoundBank turns sound names into clips and voices on whichever device it is given.
// The parameterised tests run on both devices, while the timing test uses the silent one, whose
// voices age through advance(). Each test creates the device before the bank, so the bank is
// destroyed first and its device outlives it.
class BankOn : public ::testing::TestWithParam<bool> {};

TEST_P(BankOn, EverySoundLoadsWithItsOwnLength) {
    auto device = test::open_device(GetParam());
    ASSERT_NE(device, nullptr);
    SoundBank bank(*device);
    EXPECT_EQ(bank.size(), sound_names().size());
    for (std::string_view name : sound_names()) {
        const ClipId clip = bank.clip(name);
        ASSERT_NE(clip, kNoClip) << name;
        // The sound is rendered again to learn its true length, samples divided by rate. The
        // tolerance of a microsecond is finer than one sample at usual audio rates, so even one
        // lost sample fails.
        const double expected = static_cast<double>(synthesize(name, kSoundSampleRate).size()) / kSoundSampleRate;
        EXPECT_NEAR(device->clip_seconds(clip), expected, 1e-6) << name;
    }
    EXPECT_EQ(bank.clip("no_such_sound"), kNoClip);
}

TEST_P(BankOn, PlaysByName) {
    auto device = test::open_device(GetParam());
    ASSERT_NE(device, nullptr);
    SoundBank bank(*device);
    const VoiceId radio = bank.play("radio", true);
    const VoiceId bell = bank.play("bell");
    EXPECT_TRUE(device->is_playing(radio));
    EXPECT_TRUE(device->is_playing(bell));
    EXPECT_EQ(bank.play("no_such_sound"), kNoVoice);
    device->stop(radio);
    EXPECT_FALSE(device->is_playing(radio));
}

INSTANTIATE_TEST_SUITE_P(Devices, BankOn, ::testing::Values(false, true),
                         test::device_name);

TEST(SoundBankTiming, ABellRingsForItsLengthInSilence) {
    SilentAudioDevice device;
    SoundBank bank(device);
    const VoiceId bell = bank.play("bell");
    const double length = device.clip_seconds(bank.clip("bell"));
    // The two steps bracket the end: the first stops 10 ms before it, and the second brings the
    // total to 10 ms past it.
    device.advance(length - 0.01);
    EXPECT_TRUE(device.is_playing(bell));
    device.advance(0.02);
    EXPECT_FALSE(device.is_playing(bell));
}

}  // namespace
}  // namespace sk
