// Choosing the device: silent when sound is not wanted or no device opens, the mixer
// otherwise, and one line in the log that says which.
#include <gtest/gtest.h>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <cstdlib>

#include "platform/audio/audio_device.h"

namespace sk {
namespace {

// Drives make_audio_device to each kind of result and judges it by silent() and by the number of
// lines logged. SetUp swaps the default spdlog logger for one that writes to memory, and TearDown
// puts the old one back, so whatever is logged in between can be counted. The SDL_AUDIODRIVER
// variable belongs to the whole process, so tests that ask for the mixer set it before the call
// and TearDown returns it to dummy.
class DeviceChoice : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink keeps only the newest 64 messages, so lines() is exact up to that number. A
        // device that logged on each of the hundred plays below would still show far more than
        // one.
        sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
        previous = spdlog::default_logger();
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("audio-test", sink));
        // Debug messages are let through as well, so the one-line checks also catch chatter at
        // that level.
        spdlog::set_level(spdlog::level::debug);
    }
    void TearDown() override {
        spdlog::set_default_logger(previous);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    std::size_t lines() const { return sink->last_formatted().size(); }

    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink;
    std::shared_ptr<spdlog::logger> previous;
};

TEST_F(DeviceChoice, HeadlessRunsAreSilentAndSaySoOnce) {
    auto device = make_audio_device(false);
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->silent());
    const std::size_t said = lines();
    EXPECT_EQ(said, 1u);
    // Playing in silence adds nothing to the log.
    const auto samples = std::vector<std::int16_t>(2205, 1000);
    const ClipId clip = device->load_clip("c", samples, 22050);
    for (int i = 0; i < 100; ++i) device->play(clip, false, 1.0f);
    EXPECT_EQ(lines(), said);
}

TEST_F(DeviceChoice, NoUsableDeviceFallsBackToSilence) {
    // SDL has no driver of this name, so opening fails even on a machine with a working sound
    // card.
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    auto device = make_audio_device(true);
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->silent());
    ASSERT_EQ(lines(), 1u);
    EXPECT_NE(sink->last_formatted().front().find("silent"), std::string::npos);
    // The fallback still keeps time.
    const auto samples = std::vector<std::int16_t>(2205, 1000);
    const VoiceId v = device->play(device->load_clip("c", samples, 22050), false, 1.0f);
    EXPECT_TRUE(device->is_playing(v));
    // The clip is 2205 samples at 22050 Hz, which is 0.1 s, so one step of 0.2 s carries the voice
    // past its end without any real waiting.
    device->advance(0.2);
    EXPECT_FALSE(device->is_playing(v));
}

TEST_F(DeviceChoice, WithADeviceTheMixerIsUsed) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = make_audio_device(true);
    ASSERT_NE(device, nullptr);
    EXPECT_FALSE(device->silent());
    EXPECT_EQ(lines(), 1u);
}

TEST_F(DeviceChoice, OnlyOneDeviceHoldsTheMixerAtATime) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto first = make_audio_device(true);
    ASSERT_FALSE(first->silent());
    auto second = make_audio_device(true);
    EXPECT_TRUE(second->silent()) << "two devices would close the mixer under each other";
    EXPECT_TRUE(first->is_playing(first->play(first->load_clip("c", std::vector<std::int16_t>(2205, 1000), 22050),
                                              false, 1.0f)));
    // The first device has to be destroyed before the next call; while it lives, a further request
    // for the mixer gets the silent device.
    first.reset();
    EXPECT_FALSE(make_audio_device(true)->silent()) << "the mixer is free again once the first device is gone";
}

}  // namespace
}  // namespace sk
