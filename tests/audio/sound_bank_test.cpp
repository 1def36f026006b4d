// The bank loads every sound into a device and plays it by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "device_fixtures.h"
#include "fx/sounds/sound_bank.h"

namespace sk {
namespace {

// Runs a SoundBank over each kind of device and compares what arrives there with what synthesize()
// makes. The parameterised tests open a device from a bool, hand it to a bank, then look clips and
// voices up by name and query the device itself. The later tests use silent devices: one notes the
// loudest sample handed over, the other moves time by hand through advance().
class BankOn : public ::testing::TestWithParam<bool> {};

TEST_P(BankOn, EverySoundLoadsWithItsOwnLength) {
    auto device = test::open_device(GetParam());
    ASSERT_NE(device, nullptr);
    SoundBank bank(*device);
    EXPECT_EQ(bank.size(), sound_names().size());
    for (std::string_view name : sound_names()) {
        const ClipId clip = bank.clip(name);
        ASSERT_NE(clip, kNoClip) << name;
        // Sample count over rate gives seconds, so 22050 samples at a rate of 44100 would be 0.5.
        // The length is worked out from the sound itself, so a retuned sound needs no new number
        // here.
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
    // Looping is left at its default here, while the radio asks for it. Both are queried straight
    // away, before the bell can run out.
    const VoiceId bell = bank.play("bell");
    EXPECT_TRUE(device->is_playing(radio));
    EXPECT_TRUE(device->is_playing(bell));
    EXPECT_EQ(bank.play("no_such_sound"), kNoVoice);
    device->stop(radio);
    EXPECT_FALSE(device->is_playing(radio));
}

// The bool goes to open_device(): false gives the silent device, true the mixer.
INSTANTIATE_TEST_SUITE_P(Devices, BankOn, ::testing::Values(false, true),
                         test::device_name);

// What reaches a device that cannot play: the loudest sample it was handed, and how many clips.
class ListeningSilentDevice final : public AudioDevice {
public:
    ClipId load_clip(std::string_view name, std::span<const std::int16_t> samples, int rate) override {
        // As an int, -32768 has the magnitude 32768, which 16 bits cannot hold.
        for (const std::int16_t s : samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
        return inner.load_clip(name, samples, rate);
    }
    double clip_seconds(ClipId c) const override { return inner.clip_seconds(c); }
    VoiceId play(ClipId c, bool loop, float volume, SoundGroup group) override {
        return inner.play(c, loop, volume, group);
    }
    void stop(VoiceId v) override { inner.stop(v); }
    void stop_all() override { inner.stop_all(); }
    bool is_playing(VoiceId v) const override { return inner.is_playing(v); }
    void set_pan(VoiceId v, float pan) override { inner.set_pan(v, pan); }
    float pan(VoiceId v) const override { return inner.pan(v); }
    void set_global_volume(float volume) override { inner.set_global_volume(volume); }
    float global_volume() const override { return inner.global_volume(); }
    void set_group_volume(SoundGroup group, float volume) override { inner.set_group_volume(group, volume); }
    float group_volume(SoundGroup group) const override { return inner.group_volume(group); }
    float voice_volume(VoiceId v) const override { return inner.voice_volume(v); }
    void advance(double seconds) override { inner.advance(seconds); }
    bool silent() const override { return true; }

    // Does the real work, so ids, lengths and clocks are those of a plain silent device.
    SilentAudioDevice inner;
    int loudest = 0;
};

TEST(SoundBankSilent, ASilentDeviceIsHandedSilenceOfEachSoundsLength) {
    ListeningSilentDevice device;
    SoundBank bank(device);
    // The peak also stays 0 if nothing is loaded, so the lengths checked below are what show that
    // clips arrived.
    EXPECT_EQ(device.loudest, 0) << "sounds were made for a device that cannot play them";
    for (std::string_view name : sound_names()) {
        const double expected = static_cast<double>(synthesize(name, kSoundSampleRate).size()) / kSoundSampleRate;
        EXPECT_NEAR(device.clip_seconds(bank.clip(name)), expected, 1e-9) << name;
    }
}

TEST(SoundBankTiming, ABellRingsForItsLengthInSilence) {
    SilentAudioDevice device;
    SoundBank bank(device);
    const VoiceId bell = bank.play("bell");
    // Read from the device, so the steps below fit the bell whatever its length.
    const double length = device.clip_seconds(bank.clip("bell"));
    device.advance(length - 0.01);
    EXPECT_TRUE(device.is_playing(bell));
    // Together the two steps reach 0.01 s past the end, a margin that rounding cannot blur.
    device.advance(0.02);
    EXPECT_FALSE(device.is_playing(bell));
}

}  // namespace
}  // namespace sk
