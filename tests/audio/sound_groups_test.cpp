// The two volumes the player sets: music and effects each scale their own voices, at once for
// the voices already playing, and never the other group's.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include "device_fixtures.h"

namespace sk {
namespace {

class SoundGroups : public ::testing::TestWithParam<bool> {};

TEST_P(SoundGroups, EachVolumeScalesItsOwnVoicesLiveAndTheNewOnes) {
    auto device = test::open_device(GetParam());
    ASSERT_NE(device, nullptr);
    const auto samples = test::tone(2.0);
    const ClipId clip = device->load_clip("loop", samples, 22050);
    const VoiceId tune = device->play(clip, true, 0.5f, SoundGroup::Music);
    const VoiceId chirp = device->play(clip, false, 0.8f);  // an effect, as every plain play is
    EXPECT_FLOAT_EQ(device->voice_volume(tune), 0.5f);

    device->set_group_volume(SoundGroup::Music, 0.4f);
    EXPECT_FLOAT_EQ(device->voice_volume(tune), 0.2f);   // the playing tune follows the slider
    EXPECT_FLOAT_EQ(device->voice_volume(chirp), 0.8f);  // the effect does not
    device->set_group_volume(SoundGroup::Effects, 0.0f);
    EXPECT_FLOAT_EQ(device->voice_volume(chirp), 0.0f);
    EXPECT_FLOAT_EQ(device->voice_volume(tune), 0.2f);

    const VoiceId later = device->play(clip, false, 1.0f, SoundGroup::Music);
    EXPECT_FLOAT_EQ(device->voice_volume(later), 0.4f);
    // Out-of-range volumes are brought inside; the global (mute) volume stays apart.
    device->set_group_volume(SoundGroup::Music, 7.0f);
    EXPECT_FLOAT_EQ(device->group_volume(SoundGroup::Music), 1.0f);
    EXPECT_FLOAT_EQ(device->global_volume(), 1.0f);
    device->stop(tune);
    EXPECT_FLOAT_EQ(device->voice_volume(tune), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(BothDevices, SoundGroups, ::testing::Bool(), test::device_name);

// What the mixer itself plays each channel at, in its own steps of 0 to 128.
TEST(MixerSoundGroups, TheMixerChannelsCarryTheGroupVolumes) {
    auto device = test::open_device(true);
    ASSERT_NE(device, nullptr);
    const auto samples = test::tone(2.0);
    const ClipId clip = device->load_clip("loop", samples, 22050);
    device->play(clip, true, 1.0f, SoundGroup::Music);
    device->play(clip, true, 1.0f, SoundGroup::Effects);
    device->set_group_volume(SoundGroup::Music, 0.25f);
    device->set_group_volume(SoundGroup::Effects, 0.75f);
    std::vector<int> playing;
    for (int channel = 0; channel < MixerAudioDevice::kVoiceCount; ++channel)
        if (Mix_Playing(channel)) playing.push_back(Mix_Volume(channel, -1));
    std::sort(playing.begin(), playing.end());
    EXPECT_EQ(playing, (std::vector<int>{32, 96}));
}

}  // namespace
}  // namespace sk
