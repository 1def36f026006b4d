#pragma once
// Per-frame times kept in an array reserved before the run, so taking a sample never
// allocates, then read off as percentiles in microseconds.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace sk::bench {

class FrameSamples {
public:
    explicit FrameSamples(std::size_t capacity) { ns_.reserve(capacity); }

    void add(std::chrono::steady_clock::duration d) {
        if (ns_.size() < ns_.capacity()) ns_.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
    }
    std::size_t size() const { return ns_.size(); }

    // Nearest-rank percentile, q in 0..1 (sorts the samples once).
    double percentile_us(double q) {
        if (ns_.empty()) return 0;
        if (!sorted_) {
            std::sort(ns_.begin(), ns_.end());
            sorted_ = true;
        }
        const auto last = static_cast<double>(ns_.size() - 1);
        const auto rank = static_cast<std::size_t>(std::clamp(q, 0.0, 1.0) * last + 0.5);
        return static_cast<double>(ns_[rank]) / 1000.0;
    }
    double max_us() { return percentile_us(1.0); }
    double mean_us() const {
        if (ns_.empty()) return 0;
        double sum = 0;
        for (const std::int64_t v : ns_) sum += static_cast<double>(v);
        return sum / static_cast<double>(ns_.size()) / 1000.0;
    }

private:
    std::vector<std::int64_t> ns_;
    bool sorted_ = false;
};

}  // namespace sk::bench
