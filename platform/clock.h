#pragma once
// Local date and time, injectable so tests choose the day.
#include <chrono>

namespace sk {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::system_clock::time_point now() const = 0;
};

class SystemClock final : public Clock {
public:
    std::chrono::system_clock::time_point now() const override { return std::chrono::system_clock::now(); }
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(std::chrono::system_clock::time_point t) : t_(t) {}
    std::chrono::system_clock::time_point now() const override { return t_; }
    void set(std::chrono::system_clock::time_point t) { t_ = t; }
    void advance(std::chrono::seconds s) { t_ += s; }

private:
    std::chrono::system_clock::time_point t_;
};

}  // namespace sk
