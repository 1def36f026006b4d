#pragma once
// The game's one random source. Seeded once per run, so a run with the same seed, store
// and input repeats exactly.
#include <cstdint>
#include <random>

namespace sk {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void reseed(std::uint64_t seed) { engine_.seed(seed); }

    // Whole number from `lo` (included) to `hi` (excluded); `lo` when the range is empty.
    int range_int(int lo, int hi) {
        if (hi <= lo) return lo;
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
        return static_cast<int>(lo + static_cast<std::int64_t>(engine_() % span));
    }
    // Fraction in the closed range [lo, hi].
    float range_float(float lo, float hi) {
        const double unit = static_cast<double>(engine_()) / static_cast<double>(std::mt19937_64::max());
        return static_cast<float>(lo + (hi - lo) * unit);
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace sk
