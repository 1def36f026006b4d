#pragma once
// Volumes are fractions of full loudness; anything outside 0..1 (or NaN) is brought inside.
// Pans run from -1 (left) to 1 (right); NaN is the centre.
#include <algorithm>
#include <cmath>

namespace sk {

inline float clamp_volume(float volume) {
    if (std::isnan(volume)) return 0.0f;
    return std::clamp(volume, 0.0f, 1.0f);
}

inline float clamp_pan(float pan) {
    if (std::isnan(pan)) return 0.0f;
    return std::clamp(pan, -1.0f, 1.0f);
}

}  // namespace sk
