#pragma once
// Builds each kind of audio device for tests. The mixer runs on SDL's dummy driver, so
// these tests need no sound card.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/mixer_audio_device.h"
#include "platform/audio/silent_audio_device.h"

namespace sk::test {

inline std::unique_ptr<AudioDevice> open_device(bool mixer) {
    if (!mixer) return std::make_unique<SilentAudioDevice>();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string why;
    auto device = MixerAudioDevice::open(why);
    EXPECT_NE(device, nullptr) << "the mixer did not open on the dummy driver: " << why;
    return device;
}

// A clip of `seconds` of a quiet square wave.
inline std::vector<std::int16_t> tone(double seconds, int rate = 22050) {
    std::vector<std::int16_t> s(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = (i / 50) % 2 ? 3000 : -3000;
    return s;
}

inline std::string device_name(const ::testing::TestParamInfo<bool>& p) { return p.param ? "Mixer" : "Silent"; }

}  // namespace sk::test
