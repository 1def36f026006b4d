#pragma once
// Frame time as the game reads it.
#include <cstdint>

namespace sk {

struct FrameTime {
    double time = 0;           // scaled seconds since start (frozen at time scale 0)
    double unscaled_time = 0;  // real frame seconds since start
    float delta = 0;           // scaled seconds of this frame
    float unscaled_delta = 0;
    float time_scale = 1;
    std::uint64_t frame = 0;   // frames since start, counting this one
    int target_fps = 120;
    static constexpr float physics_step = 0.02f;  // fixed scaled step of the overlap tests
};

}  // namespace sk
