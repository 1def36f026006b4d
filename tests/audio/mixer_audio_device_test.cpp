// The SDL_mixer device on the dummy driver: clips are converted to the output format and
// a voice ends on its own once its clip has played out.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "device_fixtures.h"
#include "platform/audio/pcm_convert.h"

namespace sk {
namespace {

TEST(MixerDevice, AVoiceEndsOnItsOwnAndALoopDoesNot) {
    auto device = test::open_device(true);
    ASSERT_NE(device, nullptr);
    const auto samples = test::tone(0.05);
    const ClipId clip = device->load_clip("blip", samples, 22050);
    const VoiceId once = device->play(clip, false, 1.0f);
    const VoiceId loop = device->play(clip, true, 1.0f);
    ASSERT_TRUE(device->is_playing(once));
    // The dummy driver drains audio at roughly real speed; allow a generous wait.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (device->is_playing(once) && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(device->is_playing(once));
    EXPECT_TRUE(device->is_playing(loop));
}

TEST(PcmConvert, ResamplesAndSpreadsToTheOutputLayout) {
    const auto samples = test::tone(0.5);  // 11025 mono samples at 22050 Hz
    struct Case {
        OutputFormat out;
        int bytes_per_frame;
    };
    const Case cases[] = {
        {{44100, AUDIO_S16SYS, 2}, 4},
        {{48000, AUDIO_F32SYS, 2}, 8},
        {{22050, AUDIO_S16SYS, 1}, 2},
        {{11025, AUDIO_U8, 1}, 1},
    };
    for (const Case& c : cases) {
        const auto bytes = convert_mono_s16(samples, 22050, c.out);
        ASSERT_EQ(bytes.size() % static_cast<std::size_t>(c.bytes_per_frame), 0u) << c.out.frequency;
        const double frames = static_cast<double>(bytes.size()) / c.bytes_per_frame;
        EXPECT_NEAR(frames / c.out.frequency, 0.5, 0.01) << c.out.frequency << " Hz";
    }
    EXPECT_TRUE(convert_mono_s16({}, 22050, {}).empty());
    EXPECT_TRUE(convert_mono_s16(samples, 0, {}).empty());
}

}  // namespace
}  // namespace sk
