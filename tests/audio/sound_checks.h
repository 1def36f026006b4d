#pragma once
// Measurements the sound tests share.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace sk::test {

inline int peak_of(std::span<const std::int16_t> s) {
    int peak = 0;
    for (std::int16_t x : s) peak = std::max(peak, std::abs(static_cast<int>(x)));
    return peak;
}

inline double rms_of(std::span<const std::int16_t> s) {
    if (s.empty()) return 0.0;
    double sum = 0.0;
    for (std::int16_t x : s) sum += static_cast<double>(x) * x;
    return std::sqrt(sum / static_cast<double>(s.size()));
}

// Largest jump between neighbouring samples inside the sound.
inline int largest_step(std::span<const std::int16_t> s) {
    int step = 0;
    for (std::size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
    return step;
}

}  // namespace sk::test
